/*
 * Gathers the frames of loaded sheets in one table, searched by name alone, and notes each sheet's
 * picture by file. `preload` and `ready` go through `load` and then ask more of the texture. Both
 * maps hold references to the textures until `clear`.
 */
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

/// The picture of each loaded sheet, by file.
std::map<std::string, Ref<Texture>, std::less<>>& pictures() {
    static auto* const all = new std::map<std::string, Ref<Texture>, std::less<>>;
    return *all;
}

}  // namespace

bool load(std::string_view file) {
    const std::shared_ptr<const Sheet> sheet = Sheet::load(file);
    if (!sheet) return false;
    // Done at a repeated load too: with a graphics card it marks the picture as used in this
    // frame, so `Texture::unloadIdle` leaves it there.
    sheet->texture->prepare();
    for (const auto& [name, rect] : sheet->frames) {
        // If two sheets both have a "star", the one loaded first keeps the name.
        frames().try_emplace(name, SpriteFrame{sheet->texture, rect});
    }
    pictures().try_emplace(std::string(file), sheet->texture);
    return true;
}

void preload(std::string_view file) {
    if (load(file)) Sheet::load(file)->texture->keepLoaded();
}

void ready(std::string_view file) {
    if (load(file)) Sheet::load(file)->texture->prepareForAnySize();
}

void letGo(std::string_view file) {
    if (const auto found = pictures().find(file); found != pictures().end()) {
        found->second->keepLoaded(false);
    }
}

const SpriteFrame* frame(std::string_view name) {
    const auto found = frames().find(name);
    // Entries of a `std::map` do not move, so the pointer outlasts the loading of further sheets,
    // but not `clear`.
    if (found != frames().end()) return &found->second;
    reportAssetError(name, "no loaded sheet has this frame");
    return nullptr;
}

bool hasFrame(std::string_view name) {
    return frames().contains(name);
}

void clear() {
    frames().clear();
    pictures().clear();
}

}  // namespace engine::sheets
