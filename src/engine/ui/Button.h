#pragma once

#include <string>

#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A push button, anchored at its centre. It shrinks with its children while it is pressed, and is
/// greyed while it is disabled unless it has a picture for that.
class Button : public Widget {
public:
    /// Any of them may be empty.
    struct Pictures {
        SpriteFrame normal;
        SpriteFrame pressed;
        SpriteFrame disabled;
    };

    /// It starts as large as its normal picture.
    static Button* create(const Pictures& pictures = {}, const Insets& insets = {}) {
        return make<Button>(pictures, insets);
    }

    explicit Button(const Pictures& pictures = {}, const Insets& insets = {});

    /// The child that shows the title; null when there is none.
    TrueTypeLabel* title() const { return title_; }
    /// Takes a label whose position counts from the button's middle.
    void setTitle(TrueTypeLabel* title);
    /// These two add a plain title if there is none.
    void setTitleText(std::string text);
    void setTitleFontName(std::string font);

protected:
    bool init() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    TrueTypeLabel* titleOrNew();
    const SpriteFrame& currentPicture() const;

    Pictures pictures_;
    Insets insets_;
    Ref<TrueTypeLabel> title_;
};

}  // namespace engine
