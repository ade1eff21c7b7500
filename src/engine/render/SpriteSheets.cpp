#include "engine/render/SpriteSheets.h"

#include <map>
#include <string>

#include "engine/base/Assets.h"
#include "engine/render/Sheet.h"

namespace engine::sheets {
namespace {

using Frames = std::map<std::string, SpriteFrame, std::less<>>;

Frames& frames() {
    static auto* const all = new Frames;
    return *all;
}

}  // namespace

bool load(std::string_view file) {
    const std::shared_ptr<const Sheet> sheet = Sheet::load(file);
    if (!sheet) return false;
    sheet->texture->prepare();
    for (const auto& [name, rect] : sheet->frames) {
        frames().try_emplace(name, SpriteFrame{sheet->texture, rect});
    }
    return true;
}

void preload(std::string_view file) {
    if (load(file)) Sheet::load(file)->texture->keepLoaded();
}

const SpriteFrame* frame(std::string_view name) {
    const auto found = frames().find(name);
    if (found != frames().end()) return &found->second;
    reportAssetError(name, "no loaded sheet has this frame");
    return nullptr;
}

bool hasFrame(std::string_view name) {
    return frames().contains(name);
}

void clear() {
    frames().clear();
}

}  // namespace engine::sheets
