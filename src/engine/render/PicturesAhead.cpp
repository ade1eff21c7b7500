/*
 * Keeps a list of pictures whose files are read and decoded on workers, each with a future for its
 * result. A result moves from the future into `decoded` when polling finds it ready, or goes
 * straight to the caller of take. Dropping a picture sets its unfinished future aside, so that
 * clear can still wait for it.
 */
#include "engine/render/PicturesAhead.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Files.h"
#include "engine/base/Workers.h"
#include "engine/platform/ImageFile.h"

namespace engine {
namespace {

PicturesAhead::Decoded decode(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes || !imageSize(*bytes)) return {};
    std::string error;
    std::optional<Image> image = decodeImage(*bytes, error);
    if (!image) return {};
    // Asked before the pixels are moved away below.
    const bool blank = image->isTransparent();
    // The driver makes the mipmaps: those of large pictures made here cost the software renderer
    // more memory over the whole game.
    return {Gpu::readyPixels(std::move(*image), /*mipmaps=*/false), blank};
}

}  // namespace

PicturesAhead& PicturesAhead::instance() {
    // Never destroyed: a worker may still be decoding for it as the process ends.
    static auto* const pictures = new PicturesAhead;
    return *pictures;
}

// The path is worked out on the calling thread and kept by the job, so the worker does not depend
// on the caller's `file`.
void PicturesAhead::start(std::string_view file, bool drawnAtOnce) {
    if (contains(file)) return;
    pictures_.push_back({std::string(file), drawnAtOnce,
                         workers::run([path = files::assetPath(file)] { return decode(path); }),
                         std::nullopt});
}

bool PicturesAhead::contains(std::string_view file) const {
    return std::ranges::find(pictures_, file, &Picture::file) != pictures_.end();
}

std::optional<PicturesAhead::Decoded> PicturesAhead::take(std::string_view file) {
    const auto found = find(file);
    if (found == pictures_.end()) return std::nullopt;
    // A future gives its value once, so one that isDone has emptied must not be asked again.
    Decoded decoded = found->decoded ? std::move(*found->decoded) : found->decoding.get();
    pictures_.erase(found);
    return decoded;
}

void PicturesAhead::drop(std::string_view file) {
    using namespace std::chrono_literals;
    std::erase_if(dropped_, [](auto& decoding) {
        return decoding.wait_for(0s) == std::future_status::ready;
    });
    const auto found = find(file);
    if (found == pictures_.end()) return;
    // With `decoded` set, the future is spent and could not be waited for.
    if (!found->decoded) dropped_.push_back(std::move(found->decoding));
    pictures_.erase(found);
}

std::optional<PicturesAhead::Ready> PicturesAhead::firstReady() {
    // A later picture may overtake one still decoding. Failed ones are passed over but stay
    // listed, so take can still hand out their empty result.
    for (Picture& picture : pictures_) {
        if (picture.isDone() && picture.decoded->pixels) {
            return Ready{picture.file, picture.drawnAtOnce};
        }
    }
    return std::nullopt;
}

void PicturesAhead::clear() {
    for (Picture& picture : pictures_) {
        // The future is no longer valid once isDone has taken its value.
        if (picture.decoding.valid()) picture.decoding.wait();
    }
    for (std::future<Decoded>& decoding : dropped_) decoding.wait();
    pictures_.clear();
    dropped_.clear();
}

bool PicturesAhead::Picture::isDone() {
    using namespace std::chrono_literals;
    if (!decoded && decoding.wait_for(0s) == std::future_status::ready) decoded = decoding.get();
    return decoded.has_value();
}

std::vector<PicturesAhead::Picture>::iterator PicturesAhead::find(std::string_view file) {
    return std::ranges::find(pictures_, file, &Picture::file);
}

}  // namespace engine
