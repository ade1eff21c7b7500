#pragma once

#include <string_view>

#include "engine/audio/AudioEngine.h"

/// The simple music player: background music without ids. It shares the audio engine's one music
/// channel, so two tracks never overlap.
namespace engine::music {

inline void play(std::string_view file, bool loop) {
    audio::playMusic(file, loop);
}

inline void stop() {
    audio::stop(audio::currentMusic());
}

inline void pause() {
    audio::pause(audio::currentMusic());
}

inline void resume() {
    audio::resume(audio::currentMusic());
}

inline bool isPlaying() {
    return audio::isPlaying(audio::currentMusic());
}

}  // namespace engine::music
