#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/GpuTexture.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"

namespace engine {

/// Everything the renderer asks of OpenGL ES 2. What it makes goes with the context.
class Gpu {
public:
    /// As many as 16-bit indices can reach in one call.
    static constexpr std::size_t kMostQuads = 16384;

    /// Sets up the current GL context. Null when that fails; `error` then says why.
    static std::unique_ptr<Gpu> create(std::string& error);
    /// The one that exists, if any does.
    static Gpu* current();
    /// Hands what freed pictures have left behind back to the system.
    static void trimMemory();
    ~Gpu();

    /// An image made ready for the graphics card: premultiplied, and with its mipmaps when asked
    /// for. Making them is the slow part of an upload, and needs no GL: any thread may do it.
    struct Pixels {
        /// From the whole image down to 1 × 1.
        std::vector<Image> levels;
    };
    static Pixels readyPixels(Image image, bool mipmaps);

    /// Null when the image is too large. With `mipmaps`, they are made here and uploaded with it:
    /// for a small picture, that is far quicker than the driver's own.
    std::unique_ptr<GpuTexture> createTexture(Image image, bool mipmaps = false);
    /// The same for pixels made ready. Their mipmaps are left out where the card cannot use them.
    std::unique_ptr<GpuTexture> createTexture(Pixels pixels);
    /// Does now what the first shrunken drawing of the texture would have to.
    void makeMipmaps(GpuTexture& texture) const;

    /// Changes to textures that the card has already, since it was made.
    struct Patches {
        int count = 0;
        std::size_t bytes = 0;
    };
    const Patches& patches() const { return patches_; }
    /// Replaces the rows of `texture` from `top` (from the top) for `height` with those of
    /// `image`, which has its size.
    void patchRows(GpuTexture& texture, const Image& image, int top, int height);

    /// Where on the surface, of `surface` pixels, frames are drawn from now on: a box in pixels
    /// from its lower left. Until it is told, a frame takes the whole surface.
    void placeFrames(const Rect& frame, Size surface);
    /// Clears the whole surface, and stretches a world of size `world` over the frame's `pixels`.
    void beginFrame(Size world, Size pixels);
    void draw(GpuTexture& texture, Filter filter, std::span<const Quad> quads);
    /// In pixels from the frame's lower left.
    void setScissor(const Rect& box);
    /// Paints plain quads, given in pixels of the surface, over frame and margins alike.
    void paintSurface(std::span<const Quad> quads);

    /// From now on quads paint, where the stencil holds `value` or, for 0, anywhere.
    void paintWhereStencilIs(int value);
    /// From now on quads do not paint, but turn the stencil value `from` into its neighbour `to`
    /// where their texture is more opaque than `alphaThreshold`, or at 1 everywhere.
    void stepStencil(int from, int to, float alphaThreshold);

    /// What has been drawn since `beginFrame` in a box of the surface, in pixels from its lower
    /// left. The image starts at the top row.
    Image readPixels(const Rect& box) const;

private:
    Gpu();

    unsigned paintProgram_ = 0;
    unsigned thresholdProgram_ = 0;
    int largestTexture_ = 0;
    /// ES 2 itself has mipmaps only for sides that are powers of two.
    bool mipmapsAnySize_ = false;
    Patches patches_;
    Size world_;
    Size pixels_;
    Vec2 frameCorner_;
    std::optional<Size> surface_;
    /// Textures watch it, to know whether their context still exists.
    std::shared_ptr<const void> lifetime_;
    /// What plain quads are painted with.
    std::unique_ptr<GpuTexture> white_;
};

}  // namespace engine
