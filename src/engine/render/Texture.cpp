#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Workers.h"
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

bool isTransparent(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 0; });
}

/// A picture decoded on a worker thread, without pixels when it is missing or broken.
struct Decoded {
    std::optional<Gpu::Pixels> pixels;
    bool blank = false;
};

/// Reports nothing: a picture that fails here is loaded again in place, which does.
Decoded decodeForUpload(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes || !imageSize(*bytes)) return {};
    std::string error;
    std::optional<Image> image = decodeImage(*bytes, error);
    if (!image) return {};
    const bool blank = isTransparent(*image);
    // The driver makes the mipmaps: with the large pictures' own uploaded, the software renderer
    // took 40 MB more over the whole game.
    return {Gpu::readyPixels(std::move(*image), /*mipmaps=*/false), blank};
}

/// A picture being decoded ahead, and once that is done, what came of it.
struct Ahead {
    std::string file;
    /// Its mipmaps are made in the frame after it is loaded.
    bool drawnAtOnce;
    std::future<Decoded> decoding;
    std::optional<Decoded> decoded;

    bool isDone() {
        using namespace std::chrono_literals;
        if (!decoded && decoding.wait_for(0s) == std::future_status::ready) {
            decoded = decoding.get();
        }
        return decoded.has_value();
    }
};

/// In the order they were asked for. Only the main thread comes here.
std::vector<Ahead>& ahead() {
    static auto* const decoding = new std::vector<Ahead>;
    return *decoding;
}

std::vector<Ahead>::iterator findAhead(std::string_view file) {
    return std::ranges::find(ahead(), file, &Ahead::file);
}

/// What a worker decoded for `file`, once it is done; nothing when none was asked to.
std::optional<Decoded> takeAhead(std::string_view file) {
    const auto found = findAhead(file);
    if (found == ahead().end()) return std::nullopt;
    Decoded decoded = found->decoded ? std::move(*found->decoded) : found->decoding.get();
    ahead().erase(found);
    return decoded;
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

    const auto painter = [name = std::string(file)] { return decodeAsset(name); };
    Texture* texture = nullptr;
    if (std::optional<Decoded> decoded = takeAhead(file); decoded && decoded->pixels) {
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
    cache().emplace(file, texture);
    return texture;
}

void Texture::decodeAhead(std::string_view file, bool drawnAtOnce) {
    if (!Gpu::current() || cache().contains(file) || findAhead(file) != ahead().end()) return;
    ahead().push_back(
        {std::string(file), drawnAtOnce,
         workers::run([path = files::assetPath(file)] { return decodeForUpload(path); })});
}

void Texture::clearCache() {
    for (Ahead& picture : ahead()) {
        if (picture.decoding.valid()) picture.decoding.wait();
    }
    ahead().clear();
    withoutMipmaps().clear();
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
    if (Gpu::current()) readyOneDecoded();
}

void Texture::readyOneDecoded() {
    while (!withoutMipmaps().empty()) {
        const Ref<Texture> texture = withoutMipmaps().front();
        withoutMipmaps().erase(withoutMipmaps().begin());
        // One that has left the graphics card since is not worth decoding again for this.
        if (texture->uploaded_) return texture->prepareForAnySize();
    }
    for (Ahead& picture : ahead()) {
        if (picture.isDone() && picture.decoded->pixels) {
            const bool drawnAtOnce = picture.drawnAtOnce;
            Texture* const texture = load(std::string(picture.file));
            if (texture && drawnAtOnce) withoutMipmaps().emplace_back(texture);
            return;
        }
    }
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
    const bool mipmaps = shrunken && !repainted_ && size_.width * size_.height < kLargePixels;
    if (usable && changedEnd_ > changedTop_ && paint_) {
        uploaded_->patchRows(paint_(), changedTop_, changedEnd_ - changedTop_);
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
    blank_ = isTransparent(image);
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
    // is done, and a new texture costs the software renderer more still; so the rows changed in a
    // frame go together, once, to the same texture.
    const bool none = changedEnd_ <= changedTop_;
    changedTop_ = none ? top : std::min(changedTop_, top);
    changedEnd_ = none ? top + height : std::max(changedEnd_, top + height);
    ahead_.reset();
    if (uploaded_) uploaded_->forgoMipmaps();
    repainted_ = true;
    blank_ = false;
}

}  // namespace engine
