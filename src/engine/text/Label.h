#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Text of any lettering, anchored at its centre.
class Label : public Node {
public:
    /// UTF-8.
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        layOut();
    }

protected:
    Label() { setAnchor({0.5f, 0.5f}); }

    /// Places the characters and sets the content size.
    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
