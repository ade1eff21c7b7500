#include "engine/audio/SilentSink.h"

#include "engine/base/Assets.h"
#include "engine/base/Files.h"

namespace engine {
namespace {

bool requireFile(const std::string& path) {
    if (files::exists(path)) return true;
    reportAssetError(path, "missing or unreadable");
    return false;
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
