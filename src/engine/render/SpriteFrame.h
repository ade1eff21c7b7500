#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top left.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    static SpriteFrame whole(Texture* texture) { return {texture, {{}, texture->size()}}; }
    /// The whole picture of a packaged file; nothing when it is missing or broken.
    static std::optional<SpriteFrame> load(std::string_view file);
};

}  // namespace engine
