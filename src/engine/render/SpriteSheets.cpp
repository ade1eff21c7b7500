#include "engine/render/SpriteSheets.h"

#include <map>
#include <set>
#include <string>

#include "engine/base/Assets.h"
#include "engine/base/PropertyList.h"

namespace engine::sheets {
namespace {

using Frames = std::map<std::string, SpriteFrame, std::less<>>;

struct Loaded {
    std::set<std::string, std::less<>> files;
    Frames frames;
};

Loaded& loaded() {
    static auto* const instance = new Loaded;
    return *instance;
}

/// Reads [x, y, width, height]; nothing unless that lies on a picture of the given size.
std::optional<Rect> readPlace(const PropertyList& place, Size picture) {
    const auto& numbers = place.items();
    if (numbers.size() != 4) return std::nullopt;
    const Rect rect(numbers[0].number(-1), numbers[1].number(-1), numbers[2].number(),
                    numbers[3].number());
    const bool fits = rect.minX() >= 0 && rect.minY() >= 0 && rect.maxX() <= picture.width &&
                      rect.maxY() <= picture.height;
    if (!fits || rect.size.width <= 0 || rect.size.height <= 0) return std::nullopt;
    return rect;
}

std::optional<Frames> readFrames(std::string_view file, const PropertyList& sheet) {
    const std::string& picture = sheet["texture"].text();
    if (picture.empty() || sheet["frames"].kind() != PropertyList::Kind::Dictionary) {
        reportAssetError(file, "a sheet needs a texture and frames");
        return std::nullopt;
    }
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    Texture* const texture = Texture::load(folder + picture);
    if (!texture) return std::nullopt;

    Frames frames;
    for (const PropertyList& place : sheet["frames"].items()) {
        const auto rect = readPlace(place, texture->size());
        if (!rect) {
            reportAssetError(file, place.key() + " is no rectangle of the picture");
            return std::nullopt;
        }
        frames.emplace(place.key(), SpriteFrame{texture, *rect});
    }
    return frames;
}

}  // namespace

bool load(std::string_view file) {
    if (loaded().files.contains(file)) return true;
    const auto sheet = PropertyList::load(file);
    auto frames = sheet ? readFrames(file, *sheet) : std::nullopt;
    if (!frames) return false;
    loaded().frames.merge(*frames);
    loaded().files.emplace(file);
    return true;
}

const SpriteFrame* frame(std::string_view name) {
    const auto found = loaded().frames.find(name);
    if (found != loaded().frames.end()) return &found->second;
    reportAssetError(name, "no loaded sheet has this frame");
    return nullptr;
}

bool hasFrame(std::string_view name) {
    return loaded().frames.contains(name);
}

void clear() {
    loaded() = {};
}

}  // namespace engine::sheets
