#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Gpu.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture to draw from. Its pixels are asked for only once something is going to draw them.
class Texture : public RefCounted {
public:
    using Painter = std::function<Image()>;

    /// The picture of a packaged PNG or JPEG file, loaded once. Null when it is missing or broken,
    /// which is logged at the first load and counted as an asset error at each.
    static Texture* load(std::string_view file);
    /// Starts decoding a packaged picture on a worker thread. Once that is done, it is loaded at
    /// the end of a frame, so that its `load` has nothing left to do. One that is `drawnAtOnce`,
    /// shrunken, has its mipmaps made at the end of the next; the others wait for theirs until
    /// they are kept loaded or drawn shrunken: made early for pictures that are drawn later, they
    /// would cost the software renderer memory that nothing draws from. A picture that fails on
    /// the worker is loaded in place, and reported as ever. Only with a graphics card to take the
    /// pixels.
    static void decodeAhead(std::string_view file, bool drawnAtOnce = false);
    /// Forgets the loaded files and those that failed, after waiting for those still being decoded.
    /// Textures that are in use live on.
    static void clearCache();
    /// Takes the large files that were neither loaded nor drawn in this frame off the graphics
    /// card. They come back when they are next needed.
    static void unloadIdle();
    /// Loads one picture whose decoding ahead is done, or makes the mipmaps of one.
    static void endFrame();

    /// A texture whose pixels `paint` gives, if and when they are needed.
    static Texture* create(Size size, Painter paint);
    /// A texture of pixels kept in memory, whose owner may change them and say where with
    /// `repainted`.
    static Texture* create(std::shared_ptr<const Image> pixels);
    /// The same, unless a texture is already known under the name `file`; now one is.
    static Texture* cached(const std::string& file, Size size, Painter paint);
    Texture(Size size, Painter paint);

    /// In pixels.
    Size size() const { return size_; }
    /// The file it came from, if any.
    const std::string& file() const { return file_; }

    /// Blends neighbouring pixels, as at first, or takes the nearest one.
    bool isSmooth() const { return smooth_; }
    void setSmooth(bool smooth) { smooth_ = smooth; }

    /// Uploads it now, if there is a graphics card, and gives the copy there.
    GpuTexture* prepare();
    /// Uploads it now with its mipmaps, so that no frame waits to draw it at any size.
    void prepareForAnySize();
    /// The same, and exempts it from being unloaded; or, not `kept`, no longer.
    void keepLoaded(bool kept = true);

    /// Whether it proved to be wholly transparent when it was uploaded.
    bool isBlank() const { return blank_; }

    /// The copy on the graphics card, made on first use. Null when there are no pixels. To be
    /// drawn `shrunken`, a small picture is uploaded anew with mipmaps made on the way, which
    /// takes its frame far less time than the driver's own.
    GpuTexture* upload(Gpu& gpu, bool shrunken = false);

    /// Tells it that its pixels have changed in the rows from `top` (from the top) for `height`.
    /// The rows changed since the last upload go to the graphics card together, at the next one:
    /// for kept pixels only those rows, for a painter's the whole picture. It is drawn without
    /// mipmaps from then on.
    void repainted(int top, int height);

protected:
    ~Texture() override;

private:
    /// Null when it fails, which is reported.
    static Texture* loadAnew(std::string_view file);
    /// Hands the first picture whose decoding ahead is done to the graphics card, or makes the
    /// mipmaps of one drawn at once: one of these a frame, so that no frame grows long. A picture
    /// that failed is left for its `load` to report.
    static void readyOneDecoded();

    Size size_;
    Painter paint_;
    /// When it is made of kept pixels.
    std::shared_ptr<const Image> pixels_;
    std::string file_;
    bool smooth_ = true;
    bool blank_ = false;
    bool kept_ = false;
    bool repainted_ = false;
    /// The rows changed since the last upload, from the top: the first and the one after the last.
    int changedTop_ = 0;
    int changedEnd_ = 0;
    long lastUse_ = 0;
    std::unique_ptr<GpuTexture> uploaded_;
    /// Pixels decoded ahead, for the first upload.
    std::optional<Gpu::Pixels> ahead_;
};

}  // namespace engine
