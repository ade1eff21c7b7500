#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

/// How a pixel on the screen is made from those of a texture.
enum class Filter {
    Nearest,
    Linear,
    /// From a smaller copy. It costs more, and keeps a picture at half size or less from
    /// shimmering.
    Mipmap,
};

/// Pixels on the graphics card.
class GpuTexture {
public:
    GpuTexture(unsigned name, std::weak_ptr<const void> context);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// False once the context it was made in is gone.
    bool isUsable() const { return !context_.expired(); }

    /// Makes it the texture to draw from. Mipmaps are made when first asked for.
    void bind(Filter filter);

    bool hasMipmaps() const { return hasMipmaps_; }
    /// Tells it that its mipmaps have been uploaded.
    void haveMipmaps() { hasMipmaps_ = true; }

    /// Draws it without mipmaps from now on, however far it is shrunk.
    void forgoMipmaps() { forgoesMipmaps_ = true; }

    /// Replaces the rows from `top` (from the top) for `height` with those of `image`, which has
    /// its size, and gives how many bytes went to the card. Its mipmaps are then out of date:
    /// forgo them. `Gpu::patchRows` keeps count.
    std::size_t patchRows(const Image& image, int top, int height);

private:
    unsigned name_;
    std::weak_ptr<const void> context_;
    std::optional<Filter> filter_;
    bool hasMipmaps_ = false;
    bool forgoesMipmaps_ = false;
};

}  // namespace engine
