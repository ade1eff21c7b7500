#pragma once

#include <bitset>

#include "engine/audio/AudioSink.h"

namespace engine {

/// The sink in use while no sound device is open. It decodes nothing and only checks that files
/// exist, so a looped sound lasts until it is stopped and any other ends at once.
class SilentSink : public AudioSink {
public:
    void preload(const std::string& path) override;
    bool play(int channel, const std::string& path, bool loop, float volume) override;
    void stop(int channel) override { looping_[channel] = false; }
    void setPaused(int /*channel*/, bool /*paused*/) override {}
    bool isBusy(int channel) const override { return looping_[channel]; }

private:
    std::bitset<kMusicChannel + 1> looping_;
};

}  // namespace engine
