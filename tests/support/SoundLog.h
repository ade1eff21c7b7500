#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SilentSink.h"

/// Notes what is played for as long as it lives; making one stops what was playing. A sound goes by
/// its file's name without folder and extension, which is its name in the sound table.
class SoundLog : private engine::SilentSink {
public:
    SoundLog() { engine::audio::setSink(this); }
    ~SoundLog() override { engine::audio::setSink(nullptr); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    /// Every effect and every track that was started, in order.
    const std::vector<std::string>& played() const { return played_; }
    int count(std::string_view name) const { return std::ranges::count(played_, name); }
    void clear() { played_.clear(); }

    /// The looped track that is playing now, or nothing.
    std::string music() const { return engine::music::isPlaying() ? music_ : ""; }

private:
    bool play(int channel, const std::string& path, bool loop, float volume) override {
        const std::string file = path.substr(path.rfind('/') + 1);
        played_.push_back(file.substr(0, file.rfind('.')));
        if (channel == kMusicChannel) music_ = played_.back();
        return SilentSink::play(channel, path, loop, volume);
    }

    std::vector<std::string> played_;
    std::string music_;
};
