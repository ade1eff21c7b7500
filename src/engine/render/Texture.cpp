#include "engine/render/Texture.h"

#include <algorithm>
#include <map>

#include "engine/base/Assets.h"
#include "engine/platform/Gpu.h"
#include "engine/platform/ImageFile.h"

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

}  // namespace

Texture* Texture::load(std::string_view file) {
    if (const auto found = cache().find(file); found != cache().end()) {
        found->second->prepare();
        return found->second;
    }

    const auto bytes = readAsset(file);
    if (!bytes) return nullptr;
    const auto size = imageSize(*bytes);
    if (!size) {
        reportAssetError(file, "not a whole PNG or JPEG picture");
        return nullptr;
    }
    Texture* const texture =
        create(*size, [name = std::string(file)] { return decodeAsset(name); });
    texture->file_ = file;
    // Decoding now, behind a loading bar, spares the frame that first shows the picture.
    if (Gpu::current() && !texture->prepare()) return nullptr;
    cache().emplace(file, texture);
    return texture;
}

void Texture::clearCache() {
    cache().clear();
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
}

Texture* Texture::create(Size size, Painter paint) {
    return make<Texture>(size, std::move(paint));
}

Texture* Texture::cached(const std::string& file, Size size, Painter paint) {
    Ref<Texture>& texture = cache()[file];
    if (!texture) texture = create(size, std::move(paint));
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
    const bool usable = uploaded_ && uploaded_->isUsable();
    const bool mipmaps = shrunken && size_.width * size_.height < kLargePixels;
    if (usable && (!mipmaps || uploaded_->hasMipmaps())) return uploaded_.get();
    if (!paint_) return usable ? uploaded_.get() : nullptr;

    Image image = paint_();
    const bool hasPixels = !image.pixels.empty();
    blank_ = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 0; });
    uploaded_ = hasPixels ? gpu.createTexture(std::move(image), mipmaps) : nullptr;
    if (hasPixels && !uploaded_) reportAssetError(file_, "too large for the graphics card");
    // A failure is reported once, not in every frame.
    if (!uploaded_) paint_ = nullptr;
    return uploaded_.get();
}

void Texture::patch(const Image& image, int x, int y) {
    if (GpuTexture* const uploaded = prepare()) uploaded->patch(image, x, y);
    blank_ = false;
}

}  // namespace engine
