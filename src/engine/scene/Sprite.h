#pragma once

#include <string_view>

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and as large as its pixels. The factories give null, and
/// the setters false, when the picture or frame is missing.
class Sprite : public Node {
public:
    static Sprite* create(std::string_view file);
    /// A part of a picture, in pixels from its top left.
    static Sprite* create(std::string_view file, const Rect& part);
    /// A frame of a sheet that has been loaded.
    static Sprite* createWithFrame(std::string_view frameName);
    static Sprite* createWithFrame(const SpriteFrame& frame);

    /// A sprite that shows nothing yet.
    Sprite();

    bool setPicture(std::string_view file);
    bool setFrame(std::string_view frameName);
    void setFrame(const SpriteFrame& frame);

    const SpriteFrame& frame() const { return frame_; }
    Texture* texture() const { return frame_.texture; }

    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
