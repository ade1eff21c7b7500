#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for sprites that share one picture, and so are drawn in one call.
class SpriteBatch : public Node {
public:
    /// Null when the picture is missing.
    static SpriteBatch* create(std::string_view file);
    explicit SpriteBatch(Texture* texture) : texture_(texture) {}

    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
