#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Holds particle systems that take their pictures from one texture, and so draw in one call.
class ParticleBatch : public Node {
public:
    /// Null when the picture is missing or broken.
    static ParticleBatch* create(std::string_view picture) {
        Texture* const texture = Texture::load(picture);
        return texture ? make<ParticleBatch>(texture) : nullptr;
    }

    explicit ParticleBatch(Texture* texture) : texture_(texture) {}

    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
