#include "engine/audio/SilentSink.h"

#include "engine/base/AssetCache.h"
#include "engine/base/Files.h"

namespace engine {
namespace {

/// Stands for a sound in the cache, so that its file is looked for once.
struct Found {};

bool requireFile(const std::string& path) {
    const auto lookFor = [&path] {
        if (!files::exists(path)) throw MalformedAsset{"missing or unreadable"};
        return std::make_shared<Found>();
    };
    return AssetCache<Found>::get(path, lookFor) != nullptr;
}

}  // namespace

void SilentSink::preload(const std::string& path) {
    requireFile(path);
}

bool SilentSink::play(int channel, const std::string& path, bool loop, float /*volume*/) {
    if (!requireFile(path)) return false;
    looping_[channel] = loop;
    return true;
}

}  // namespace engine
