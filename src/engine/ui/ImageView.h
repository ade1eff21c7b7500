#pragma once

#include "engine/ui/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture stretched over its content size, and anchored at its centre.
class ImageView : public Widget {
public:
    /// It starts as large as the picture.
    static ImageView* create(const SpriteFrame& picture, const Insets& insets = {}) {
        return make<ImageView>(picture, insets);
    }

    explicit ImageView(const SpriteFrame& picture = {}, const Insets& insets = {})
        : picture_(picture), insets_(insets) {
        setAnchor({0.5f, 0.5f});
        setContentSize(picture.rect.size);
    }

    const SpriteFrame& picture() const { return picture_; }
    /// Keeps the content size.
    void setPicture(const SpriteFrame& picture) { picture_ = picture; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        drawNineSlice(renderer, state, picture_, insets_, contentSize());
    }

private:
    SpriteFrame picture_;
    Insets insets_;
};

}  // namespace engine
