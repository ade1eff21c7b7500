/*
 * Loads the shared picture, and makes a batch only if that succeeds.
 */
#include "engine/scene/SpriteBatch.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view file) {
    Texture* const texture = Texture::load(file);
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

}  // namespace engine
