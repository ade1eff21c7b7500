#include "engine/platform/ImageFile.h"

#include <memory>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// No graphics card takes more, and a broken header must not ask for all memory.
constexpr unsigned kLongestSide = 16384;

unsigned bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    unsigned value = 0;
    for (unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
    return value;
}

std::optional<Size> plausibleSize(unsigned width, unsigned height) {
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
    return Size(width, height);
}

std::optional<Size> pngSize(std::string_view bytes) {
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kEnd = "IEND\xae\x42\x60\x82"sv;
    if (!bytes.starts_with(kStart) || !bytes.ends_with(kEnd)) return std::nullopt;
    return plausibleSize(bigEndian(bytes, kStart.size(), 4),
                         bigEndian(bytes, kStart.size() + 4, 4));
}

std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr unsigned kBaselineFrame = 0xffc0;
    constexpr unsigned kProgressiveFrame = 0xffc2;
    if (!bytes.starts_with("\xff\xd8") || !bytes.ends_with("\xff\xd9")) return std::nullopt;
    // A segment is a marker and a length; a frame's goes on with depth, height and width.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return plausibleSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> imageSize(std::string_view bytes) {
    const auto size = pngSize(bytes);
    return size ? size : jpegSize(bytes);
}

std::optional<Image> decodeImage(std::string_view bytes, std::string& error) {
    // The decoders are readied on their first use, which must not happen on two threads at once.
    // SDL shares one description of each pixel format among all surfaces, made on its first use
    // under a lock that the race detector cannot see: the package's two are made here, and kept.
    static std::once_flag ready;
    std::call_once(ready, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const auto format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24})
            SDL_AllocFormat(format);
    });
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        const auto* const row =
            reinterpret_cast<Color*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    const int pitch = image.width * static_cast<int>(sizeof(Color));
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                           image.height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return false;

    // Room for pixels that do not compress at all, and for the format's own bytes.
    std::string bytes(image.pixels.size() * 2 * sizeof(Color) + 1024, '\0');
    SDL_RWops* const stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    const bool encoded = IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return encoded && files::replace(path, bytes);
}

}  // namespace engine
