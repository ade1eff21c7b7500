#include "engine/platform/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/MixerSink.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;

/// 23 ms: a click is heard with its touch, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;

}  // namespace

SoundDevice::SoundDevice() {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames) != 0) {
        log("no sound: %s", Mix_GetError());
        return;
    }
    sink_ = std::make_unique<MixerSink>();
    audio::setSink(sink_.get());
}

SoundDevice::~SoundDevice() {
    if (sink_) {
        audio::setSink(nullptr);
        sink_.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
