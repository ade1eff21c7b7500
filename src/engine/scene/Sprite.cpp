/*
 * Finds a picture by file, by part of a file or by sheet frame, and draws it over the node's
 * content. The factories and setters all end in the setFrame that takes a SpriteFrame, which
 * stores the frame and sizes the node to it. A failed lookup in a setter leaves the old frame in
 * place.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheets.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    const auto frame = SpriteFrame::load(file);
    return frame ? createWithFrame(*frame) : nullptr;
}

Sprite* Sprite::create(std::string_view file, const Rect& part) {
    Texture* const texture = Texture::load(file);
    return texture ? createWithFrame({texture, part}) : nullptr;
}

Sprite* Sprite::createWithFrame(std::string_view frameName) {
    const SpriteFrame* const frame = sheets::frame(frameName);
    return frame ? createWithFrame(*frame) : nullptr;
}

Sprite* Sprite::createWithFrame(const SpriteFrame& frame) {
    Sprite* const sprite = make<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::setPicture(std::string_view file) {
    const auto frame = SpriteFrame::load(file);
    if (frame) setFrame(*frame);
    return frame.has_value();
}

bool Sprite::setFrame(std::string_view frameName) {
    const SpriteFrame* const frame = sheets::frame(frameName);
    if (frame) setFrame(*frame);
    return frame != nullptr;
}

// This overrides any size set before; a size set afterwards stretches the picture, since drawing
// fills the content size.
void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setContentSize(frame.rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_.texture) return;
    Color color = vertexColor(state.color, blend_);
    // The alpha still comes from vertexColor, but the colours are taken as they were before it.
    if (!opacityModifiesColor()) color = state.color.withAlpha(color.a);
    renderer.drawPicture(*frame_.texture, frame_.rect, {{}, contentSize()}, state.transform, color);
}

}  // namespace engine
