#include "engine/audio/SilentSink.h"

#include "engine/base/Assets.h"
#include "engine/base/Files.h"

namespace engine {

bool SilentSink::requireFile(const std::string& path) {
    if (found_.contains(path)) return true;
    if (files::exists(path)) return found_.insert(path).second;
    reportAssetError(path, "missing or unreadable");
    return false;
}

void SilentSink::preload(const std::string& path) {
    requireFile(path);
}

bool SilentSink::play(int channel, const std::string& path, bool loop, float /*volume*/) {
    if (!requireFile(path)) return false;
    looping_[channel] = loop;
    return true;
}

}  // namespace engine
