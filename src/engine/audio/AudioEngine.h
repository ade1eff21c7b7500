#pragma once

#include <string_view>

namespace engine {
class AudioSink;
}

/// The audio engine: many effects at once and one music track. Files are named as in the package
/// or by their full path.
namespace engine::audio {

/// Names one playing of a file. Ids are never reused, so a stale one stands for nothing.
using SoundId = int;
constexpr SoundId kNoSound = -1;

/// Stops everything and sends sound to `sink` from now on; null stands for the silent sink.
/// The caller keeps the sink alive until it is replaced.
void setSink(AudioSink* sink);

/// How many effects may play at once, 64 at most. One more takes the place of the oldest.
void setEffectLimit(int count);

/// Readies a file, so that playing it later holds up no frame.
void preload(std::string_view file);

/// Gives `kNoSound` when the effect did not start. `volume` runs from 0 to 1.
SoundId playEffect(std::string_view file, bool loop = false, float volume = 1);

/// Like `playEffect`, but in place of the track that was playing, whoever started it.
SoundId playMusic(std::string_view file, bool loop, float volume = 1);

/// The track started last, unless it was stopped.
SoundId currentMusic();

/// False for a sound that is paused, stopped or over.
bool isPlaying(SoundId id);

void stop(SoundId id);
void pause(SoundId id);
void resume(SoundId id);

/// These act on the music too. Sounds started later are not held back.
void pauseAll();
void resumeAll();

}  // namespace engine::audio
