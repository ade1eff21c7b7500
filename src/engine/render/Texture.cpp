#include "engine/render/Texture.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/PicturesAhead.h"

namespace engine {
namespace {

/// A smaller picture is not worth taking off the graphics card, and is cheap to decode again.
constexpr float kLargePixels = 256 * 256;

long frame = 0;

using Cache = std::map<std::string, Ref<Texture>, std::less<>>;

Cache& cache() {
    static auto* const textures = new Cache;
    return *textures;
}

constexpr const char* kNotAPicture = "not a whole PNG or JPEG picture";

/// Without pixels when the file cannot be decoded.
Image decodeAsset(const std::string& file) {
    const auto bytes = readAsset(file);
    if (!bytes) return {};
    std::string error;
    auto image = decodeImage(*bytes, error);
    if (image) return std::move(*image);
    reportAssetError(file, error);
    return {};
}

/// Files whose loading failed, so that each is logged once rather than at every load.
std::set<std::string, std::less<>>& failed() {
    static auto* const files = new std::set<std::string, std::less<>>;
    return *files;
}

/// Pictures loaded at the end of a frame, whose mipmaps are still to be made.
std::vector<Ref<Texture>>& withoutMipmaps() {
    static auto* const loaded = new std::vector<Ref<Texture>>;
    return *loaded;
}

}  // namespace

Texture* Texture::load(std::string_view file) {
    if (const auto found = cache().find(file); found != cache().end()) {
        found->second->prepare();
        return found->second;
    }

    if (failed().contains(file)) {
        recountAssetError();
        return nullptr;
    }
    Texture* const texture = loadAnew(file);
    if (texture) {
        cache().emplace(file, texture);
    } else {
        failed().emplace(file);
    }
    return texture;
}

Texture* Texture::loadAnew(std::string_view file) {
    const auto painter = [name = std::string(file)] { return decodeAsset(name); };
    Texture* texture = nullptr;
    if (auto decoded = PicturesAhead::instance().take(file); decoded && decoded->pixels) {
        const Image& whole = decoded->pixels->levels.front();
        texture = create(Size(whole.width, whole.height), painter);
        texture->blank_ = decoded->blank;
        texture->ahead_ = std::move(decoded->pixels);
    } else {
        const auto bytes = readAsset(file);
        if (!bytes) return nullptr;
        const auto size = imageSize(*bytes);
        if (!size) {
            reportAssetError(file, kNotAPicture);
            return nullptr;
        }
        texture = create(*size, painter);
    }
    texture->file_ = file;
    // Decoding now, behind a loading bar, spares the frame that first shows the picture.
    if (Gpu::current() && !texture->prepare()) return nullptr;
    return texture;
}

void Texture::decodeAhead(std::string_view file, bool drawnAtOnce) {
    if (Gpu::current() && !cache().contains(file) && !failed().contains(file))
        PicturesAhead::instance().start(file, drawnAtOnce);
}

void Texture::clearCache() {
    PicturesAhead::instance().clear();
    withoutMipmaps().clear();
    cache().clear();
    failed().clear();
}

void Texture::unloadIdle() {
    for (const auto& [file, texture] : cache()) {
        const bool large = texture->size_.width * texture->size_.height >= kLargePixels;
        if (large && !texture->kept_ && texture->lastUse_ != frame) texture->uploaded_.reset();
    }
    Gpu::trimMemory();
}

void Texture::endFrame() {
    ++frame;
    if (Gpu::current()) readyOneDecoded();
}

void Texture::readyOneDecoded() {
    while (!withoutMipmaps().empty()) {
        const Ref<Texture> texture = withoutMipmaps().front();
        withoutMipmaps().erase(withoutMipmaps().begin());
        // One that has left the graphics card since is not worth decoding again for this.
        if (texture->uploaded_) return texture->prepareForAnySize();
    }
    if (const auto ready = PicturesAhead::instance().firstReady()) {
        Texture* const texture = load(ready->file);
        if (texture && ready->drawnAtOnce) withoutMipmaps().emplace_back(texture);
    }
}

Texture* Texture::create(Size size, Painter paint) {
    return make<Texture>(size, std::move(paint));
}

Texture* Texture::cached(const std::string& file, Size size, Painter paint) {
    Ref<Texture>& texture = cache()[file];
    if (texture) return texture;
    texture = create(size, std::move(paint));
    // The name stands for this texture now, and what a worker decodes of the file is not wanted:
    // nor is it waited for.
    PicturesAhead::instance().drop(file);
    return texture;
}

Texture* Texture::create(std::shared_ptr<const Image> pixels) {
    const Size size(pixels->width, pixels->height);
    Texture* const texture = create(size, [pixels] { return *pixels; });
    texture->pixels_ = std::move(pixels);
    return texture;
}

Texture::Texture(Size size, Painter paint) : size_(size), paint_(std::move(paint)) {}

Texture::~Texture() = default;

GpuTexture* Texture::prepare() {
    return Gpu::current() ? upload(*Gpu::current()) : nullptr;
}

void Texture::prepareForAnySize() {
    if (GpuTexture* const uploaded = prepare()) Gpu::current()->makeMipmaps(*uploaded);
}

void Texture::keepLoaded(bool kept) {
    kept_ = kept;
    if (kept) prepareForAnySize();
}

GpuTexture* Texture::upload(Gpu& gpu, bool shrunken) {
    lastUse_ = frame;
    bool usable = uploaded_ && uploaded_->isUsable();
    const bool mipmaps = shrunken && !repainted_ && size_.width * size_.height < kLargePixels;
    if (usable && changedEnd_ > changedTop_) {
        // Kept pixels send only the rows that changed; a painter's come whole.
        if (pixels_) gpu.patchRows(*uploaded_, *pixels_, changedTop_, changedEnd_ - changedTop_);
        usable = pixels_ != nullptr;
        changedTop_ = changedEnd_ = 0;
    }
    if (usable && (!mipmaps || uploaded_->hasMipmaps())) return uploaded_.get();
    if (ahead_) {
        uploaded_ = gpu.createTexture(std::move(*ahead_));
        ahead_.reset();
        if (!uploaded_) {
            reportAssetError(file_, "too large for the graphics card");
            paint_ = nullptr;
        }
        return uploaded_.get();
    }
    if (!paint_) return usable ? uploaded_.get() : nullptr;

    Image image = paint_();
    changedTop_ = changedEnd_ = 0;
    const bool hasPixels = !image.pixels.empty();
    blank_ = image.isTransparent();
    uploaded_ = hasPixels ? gpu.createTexture(std::move(image), mipmaps) : nullptr;
    if (hasPixels && !uploaded_) reportAssetError(file_, "too large for the graphics card");
    // Its pixels change too often for mipmaps to keep up.
    if (uploaded_ && repainted_) uploaded_->forgoMipmaps();
    // A failure is reported once, not in every frame.
    if (!uploaded_) paint_ = nullptr;
    return uploaded_.get();
}

void Texture::repainted(int top, int height) {
    // Changing pixels that the graphics card may still be drawing from holds the frame up until it
    // is done, and a new texture costs the software renderer more still; so the rows changed go
    // together to the same texture at its next upload, which the renderer makes before it draws
    // anything of the frame.
    const bool none = changedEnd_ <= changedTop_;
    changedTop_ = none ? top : std::min(changedTop_, top);
    changedEnd_ = none ? top + height : std::max(changedEnd_, top + height);
    ahead_.reset();
    if (uploaded_) uploaded_->forgoMipmaps();
    repainted_ = true;
    blank_ = false;
}

}  // namespace engine
