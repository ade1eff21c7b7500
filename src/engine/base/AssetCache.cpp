/*
 * Keeps the functions that empty the caches and runs them in the order they were added.
 */
#include "engine/base/AssetCache.h"

#include <vector>

namespace engine {

namespace {

std::vector<std::function<void()>>& clearers() {
    // Created on first use, so a cache may register even during static initialization.
    static auto* const all = new std::vector<std::function<void()>>;
    return *all;
}

}  // namespace

void clearAssetCaches() {
    for (const auto& clear : clearers()) clear();
}

void onClearAssetCaches(std::function<void()> clear) {
    clearers().push_back(std::move(clear));
}

}  // namespace engine
