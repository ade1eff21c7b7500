#include "engine/platform/MixerSink.h"

#include <filesystem>

#include <SDL.h>

#include "engine/base/Assets.h"
#include "engine/base/ReadRecord.h"
#include "engine/base/Workers.h"

namespace engine {
namespace {

/// A larger file is taken for music, which would fill megabytes if it were decoded ahead.
constexpr std::uintmax_t kLargestPreloadBytes = 48 * 1024;

/// Copies of an effect that start closer together than this are heard as one, only louder: twenty
/// cells cleared in one frame would overdrive the mix. The first stands for them all.
constexpr std::uint64_t kSameOnsetMs = 35;

constexpr int kRepeatForever = -1;

/// The mixer readies a decoder on its first use, and SDL its sample converters on theirs, neither
/// safely from two threads at once. Readied here ahead of any decoding, they decode on any thread.
void readyDecoders() {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Any conversion does: the first chooses them all.
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, 2, 44100, AUDIO_S16SYS, 2, 44100);
}

/// Null, once the trouble is reported, when the file cannot be decoded. Any thread may call it.
Mix_Chunk* decode(const std::string& path) {
    // Opens and closes the file itself, since the mixer leaks some files that it cannot decode.
    readRecord::note(path);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, SDL_FALSE) : nullptr;
    // The reason is kept by the thread that failed.
    if (!chunk) reportAssetError(path, Mix_GetError());
    if (file) SDL_RWclose(file);
    return chunk;
}

}  // namespace

MixerSink::MixerSink() {
    readyDecoders();
    Mix_AllocateChannels(kEffectChannels);
}

MixerSink::~MixerSink() {
    for (auto& [path, effect] : effects_) {
        if (effect.decoding.valid()) effect.chunk.reset(effect.decoding.get());
    }
}

void MixerSink::preload(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestPreloadBytes) return;
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) entry->second.decoding = workers::run([path] { return decode(path); });
}

bool MixerSink::play(int channel, const std::string& path, bool loop, float volume) {
    const int repeats = loop ? kRepeatForever : 0;
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    return channel == kMusicChannel ? playMusic(path, repeats, level)
                                    : playEffect(channel, path, repeats, level);
}

void MixerSink::stop(int channel) {
    if (channel == kMusicChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel);
    }
}

void MixerSink::setPaused(int channel, bool paused) {
    if (channel == kMusicChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

bool MixerSink::isBusy(int channel) const {
    return (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

MixerSink::Effect& MixerSink::loadEffect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    Effect& effect = entry->second;
    if (isNew) effect.chunk.reset(decode(path));
    if (effect.decoding.valid()) effect.chunk.reset(effect.decoding.get());
    return effect;
}

bool MixerSink::playEffect(int channel, const std::string& path, int repeats, int volume) {
    Effect& effect = loadEffect(path);
    const std::uint64_t now = SDL_GetTicks64();
    const bool justStarted = effect.startedAtMs && now - *effect.startedAtMs < kSameOnsetMs;
    if (!effect.chunk || justStarted) return false;

    effect.startedAtMs = now;
    Mix_Volume(channel, volume);
    return Mix_PlayChannel(channel, effect.chunk.get(), repeats) == channel;
}

bool MixerSink::playMusic(const std::string& path, int repeats, int volume) {
    readRecord::note(path);
    music_.reset(Mix_LoadMUS(path.c_str()));
    Mix_VolumeMusic(volume);
    if (music_ && Mix_PlayMusic(music_.get(), repeats) == 0) return true;
    reportAssetError(path, Mix_GetError());
    return false;
}

}  // namespace engine
