/*
 * Maps sound ids to the numbered channels of a sink. `voices` holds, for each channel, the id of
 * the sound started last there. Ids only rise, so once a channel is stopped or taken over, the old
 * id is found nowhere and calls with it do nothing. Effects and music both begin in `start`, which
 * clears the channel first. The shared state has no lock, so calls must not overlap between
 * threads.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/audio/SilentSink.h"
#include "engine/base/Files.h"

namespace engine::audio {
namespace {

constexpr int kChannelCount = AudioSink::kMusicChannel + 1;

/// The sound that was started last on a channel of the sink.
struct Voice {
    SoundId id = kNoSound;
    bool paused = false;
};

constinit SilentSink silence;
constinit AudioSink* sink = &silence;
constinit std::array<Voice, kChannelCount> voices;
int effectLimit = AudioSink::kEffectChannels;
SoundId nextId = 0;

std::optional<int> channelOf(SoundId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    // Unused channels carry `kNoSound` too, so without this check it would match the first of
    // them.
    if (id == kNoSound || voice == voices.end()) return std::nullopt;
    return static_cast<int>(voice - voices.begin());
}

/// A free channel, or else that of the oldest effect.
int channelForEffect() {
    int oldest = 0;
    for (int channel = 0; channel < effectLimit; ++channel) {
        if (!sink->isBusy(channel)) return channel;
        // A lower id is an older sound. If three busy channels hold the ids 7, 5 and 9, channel 1
        // is chosen.
        if (voices[channel].id < voices[oldest].id) oldest = channel;
    }
    return oldest;
}

void stopChannel(int channel) {
    sink->stop(channel);
    voices[channel] = {};
}

void setPaused(int channel, bool paused) {
    sink->setPaused(channel, paused);
    voices[channel].paused = paused;
}

SoundId start(int channel, std::string_view file, bool loop, float volume) {
    stopChannel(channel);
    // An id is used up only if the sink starts the file. Otherwise the channel keeps the
    // `kNoSound` that `stopChannel` left, and that is returned.
    if (sink->play(channel, files::assetPath(file), loop, volume)) voices[channel].id = nextId++;
    return voices[channel].id;
}

}  // namespace

void setSink(AudioSink* newSink) {
    // The old sink is silenced before it is replaced, which also makes all earlier ids stale.
    for (int channel = 0; channel < kChannelCount; ++channel) stopChannel(channel);
    sink = newSink ? newSink : &silence;
}

void setEffectLimit(int count) {
    // At least one channel must remain for `channelForEffect` to give out. Effects already playing
    // above a lowered limit go on.
    effectLimit = std::clamp(count, 1, AudioSink::kEffectChannels);
}

void preload(std::string_view file) {
    sink->preload(files::assetPath(file));
}

SoundId playEffect(std::string_view file, bool loop, float volume) {
    return start(channelForEffect(), file, loop, volume);
}

SoundId playMusic(std::string_view file, bool loop, float volume) {
    return start(AudioSink::kMusicChannel, file, loop, volume);
}

SoundId currentMusic() {
    return voices[AudioSink::kMusicChannel].id;
}

bool isPlaying(SoundId id) {
    const auto channel = channelOf(id);
    // The sink counts a paused sound as busy, so the pause is looked up in `voices`.
    return channel && !voices[*channel].paused && sink->isBusy(*channel);
}

void stop(SoundId id) {
    if (const auto channel = channelOf(id)) stopChannel(*channel);
}

void pause(SoundId id) {
    if (const auto channel = channelOf(id)) setPaused(*channel, true);
}

void resume(SoundId id) {
    if (const auto channel = channelOf(id)) setPaused(*channel, false);
}

void pauseAll() {
    // Channels without a sound give `kNoSound`, which `pause` ignores.
    for (const Voice& voice : voices) pause(voice.id);
}

void resumeAll() {
    // Sounds that were paused singly go on as well.
    for (const Voice& voice : voices) resume(voice.id);
}

}  // namespace engine::audio
