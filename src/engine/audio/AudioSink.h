#pragma once

#include <string>

namespace engine {

/// Where sound goes: numbered channels that each play one file at a time. Paths are full paths,
/// and a file that cannot be played is an asset error.
class AudioSink {
public:
    /// Effects play on the channels from 0 up to this count.
    static constexpr int kEffectChannels = 64;
    static constexpr int kMusicChannel = kEffectChannels;

    virtual ~AudioSink() = default;

    virtual void preload(const std::string& path) = 0;

    /// Starts a file on a stopped channel and tells whether it did. `volume` runs from 0 to 1.
    virtual bool play(int channel, const std::string& path, bool loop, float volume) = 0;

    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;

    /// Whether the channel holds a sound that has not ended, be it paused or not.
    virtual bool isBusy(int channel) const = 0;
};

}  // namespace engine
