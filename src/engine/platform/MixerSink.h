#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL_mixer.h>

#include "engine/audio/AudioSink.h"

namespace engine {

/// Plays through SDL_mixer, which has to be open for as long as the sink lives. Effects are decoded
/// once and kept, those that are preloaded on worker threads, several at once; music is decoded as
/// it plays, and never waits for an effect.
class MixerSink : public AudioSink {
public:
    MixerSink();
    /// Waits for the effects still being decoded.
    ~MixerSink() override;
    MixerSink(const MixerSink&) = delete;
    MixerSink& operator=(const MixerSink&) = delete;

    void preload(const std::string& path) override;
    bool play(int channel, const std::string& path, bool loop, float volume) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    bool isBusy(int channel) const override;

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    struct Effect {
        /// Null for a broken file, which is thus reported only once.
        std::unique_ptr<Mix_Chunk, Free> chunk;
        /// Until the chunk is taken from it.
        std::future<Mix_Chunk*> decoding;
        std::optional<std::uint64_t> startedAtMs;
    };

    Effect& loadEffect(const std::string& path);
    bool playEffect(int channel, const std::string& path, int repeats, int volume);
    bool playMusic(const std::string& path, int repeats, int volume);

    std::unordered_map<std::string, Effect> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace engine
