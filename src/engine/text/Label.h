#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Text of any lettering, anchored at its centre.
class Label : public Node {
public:
    /// A label of this class itself has no lettering, and shows nothing.
    Label() { setAnchor({0.5f, 0.5f}); }

    /// UTF-8.
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        layOut();
    }

protected:
    /// Places the characters and sets the content size.
    virtual void layOut() {}

private:
    std::string text_;
};

}  // namespace engine
