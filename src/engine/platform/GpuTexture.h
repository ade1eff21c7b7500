#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace engine {

/// Pixels on the graphics card.
class GpuTexture {
public:
    GpuTexture(unsigned name, bool hasMipmaps, std::weak_ptr<const void> context);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// False once the context it was made in is gone.
    bool isUsable() const { return !context_.expired(); }

    /// Makes it the texture to draw from.
    void bind(bool smooth);

    /// Replaces the pixels from (x, y) on. The texture does without mipmaps from then on.
    void patch(Image image, int x, int y);

private:
    unsigned name_;
    bool hasMipmaps_;
    std::weak_ptr<const void> context_;
    int shrinkFilter_ = 0;
};

}  // namespace engine
