/*
 * Makes a frame that covers a packaged picture, or nothing without its texture.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

std::optional<SpriteFrame> SpriteFrame::load(std::string_view file) {
    Texture* const texture = Texture::load(file);
    if (!texture) return std::nullopt;
    return whole(texture);
}

}  // namespace engine
