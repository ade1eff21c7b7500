#pragma once

#include <memory>

#include "engine/audio/AudioSink.h"

namespace engine {

/// Sends the audio engine's sound to the speakers for as long as it lives. When no device can be
/// opened it logs why, and the game runs silent.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();

    bool isOpen() const { return sink_ != nullptr; }

private:
    std::unique_ptr<AudioSink> sink_;
};

}  // namespace engine
