#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Assets.h"
#include "engine/platform/SoundDevice.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace audio = engine::audio;
namespace music = engine::music;
using namespace std::chrono_literals;

namespace {

using Samples = std::vector<std::int16_t>;

/// A tenth of a second in stereo.
constexpr int kFixtureSamples = 4410 * 2;

template <typename T>
std::string bytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A WAV file whose samples all equal `level`, so the mixer's output tells which files it summed.
std::string steadyWav(std::int16_t level) {
    const std::string format = bytesOf<std::int16_t>(1) + bytesOf<std::int16_t>(2) +
                               bytesOf(44100) + bytesOf(44100 * 4) + bytesOf<std::int16_t>(4) +
                               bytesOf<std::int16_t>(16);
    std::string body = "WAVEfmt " + bytesOf(16) + format + "data" + bytesOf(kFixtureSamples * 2);
    for (int i = 0; i < kFixtureSamples; ++i) body += bytesOf(level);
    return "RIFF" + bytesOf(static_cast<int>(body.size())) + body;
}

void waitUntilOver(audio::SoundId id) {
    for (int i = 0; i < 2000 && audio::isPlaying(id); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_FALSE(audio::isPlaying(id));
}

}  // namespace

/// Runs the real mixer on the driver that writes its output to a file.
class SoundDevice : public testing::Test {
protected:
    SoundDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() + "output.raw").c_str(), 1);
    }

    std::string fixture(std::int16_t level) const {
        const std::string name = std::to_string(level) + ".wav";
        folder.write(name, steadyWav(level));
        return folder.path() + name;
    }

    /// Complete once the device is closed.
    Samples output() const {
        const std::string bytes = folder.read("output.raw");
        Samples samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    TempDataDir folder;
};

TEST_F(SoundDevice, AnEffectIsMixedWholeOverTheOneLoopingTrack) {
    {
        const engine::SoundDevice device;
        music::play(fixture(10), true);
        audio::playMusic(fixture(100), true);
        waitUntilOver(audio::playEffect(fixture(1000)));
        waitUntilOver(audio::playEffect(fixture(4000), false, 0.5f));
        EXPECT_TRUE(music::isPlaying());
    }
    EXPECT_EQ(std::ranges::count(output(), 1100), kFixtureSamples);
    EXPECT_EQ(std::ranges::count(output(), 2100), kFixtureSamples);
}

TEST_F(SoundDevice, CopiesOfAnEffectStartedTogetherDoNotOverdriveTheMix) {
    {
        const engine::SoundDevice device;
        const std::string pop = fixture(5000);
        const auto first = audio::playEffect(pop);
        for (int i = 0; i < 20; ++i) audio::playEffect(pop);
        waitUntilOver(first);

        const auto later = audio::playEffect(pop);
        EXPECT_NE(later, audio::kNoSound);
    }
    // A busy machine may stall the loop for long enough to let a second copy through.
    EXPECT_GE(std::ranges::max(output()), 5000);
    EXPECT_LE(std::ranges::max(output()), 10000);
}

TEST_F(SoundDevice, PausedSoundsWaitWhileNewOnesPlay) {
    const engine::SoundDevice device;
    // The mixer marks a pause with its time, and takes the very first millisecond for "not paused".
    std::this_thread::sleep_for(2ms);
    const std::string trackFile = fixture(10);
    const std::string effectFile = fixture(100);
    const auto track = audio::playMusic(trackFile, false);
    const auto effect = audio::playEffect(effectFile);
    audio::pauseAll();
    waitUntilOver(audio::playEffect(fixture(1000)));
    waitUntilOver(audio::playEffect(fixture(2000)));

    audio::resumeAll();
    EXPECT_TRUE(audio::isPlaying(track));
    EXPECT_TRUE(audio::isPlaying(effect));
    waitUntilOver(track);
    waitUntilOver(effect);
}

TEST_F(SoundDevice, BrokenFilesAreReportedAndPlayNothing) {
    const LogCapture log;
    const int before = engine::assetErrorCount();
    const engine::SoundDevice device;
    folder.write("cut.wav", steadyWav(1).substr(0, 20));
    folder.write("text.ogg", "not a sound");
    folder.write("empty.mp3", "");

    for (const char* name : {"cut.wav", "text.ogg", "empty.mp3", "missing.ogg"}) {
        EXPECT_EQ(audio::playEffect(folder.path() + name), audio::kNoSound) << name;
        EXPECT_EQ(audio::playMusic(folder.path() + name, true), audio::kNoSound) << name;
        EXPECT_TRUE(log.contains(name));
    }
    EXPECT_EQ(engine::assetErrorCount() - before, 8);
}

TEST_F(SoundDevice, APreloadedEffectIsDecodedAheadAndPlaysWhole) {
    {
        const engine::SoundDevice device;
        const std::string pop = fixture(3000);
        audio::preload(pop);
        waitUntilOver(audio::playEffect(pop));
    }
    EXPECT_EQ(std::ranges::count(output(), 3000), kFixtureSamples);
}

TEST_F(SoundDevice, APreloadedBrokenFileIsReportedOnceAndPlaysNothing) {
    const LogCapture log;
    const engine::SoundDevice device;
    folder.write("cut.wav", steadyWav(1).substr(0, 20));
    folder.write("text.ogg", "not a sound");
    const char* const names[] = {"cut.wav", "text.ogg", "missing.ogg"};
    const int before = engine::assetErrorCount();

    for (const char* name : names) audio::preload(folder.path() + name);
    // Playing waits for the decoding, and so for the report.
    for (const char* name : names) {
        EXPECT_EQ(audio::playEffect(folder.path() + name), audio::kNoSound) << name;
    }
    for (const char* name : names) EXPECT_TRUE(log.contains(name)) << name;
    EXPECT_EQ(engine::assetErrorCount() - before, 3);
}

/// A sound file on a pipe: its decoding starts when a worker opens it, and lasts until the test
/// lets it go. A pipe cannot be decoded, so it ends as a broken file.
class HeldSound {
public:
    explicit HeldSound(std::string path) : path_(std::move(path)) {
        EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    }
    ~HeldSound() { release(); }
    HeldSound(const HeldSound&) = delete;
    HeldSound& operator=(const HeldSound&) = delete;

    const std::string& path() const { return path_; }

    /// Returns once the decoder has opened the file, and is waiting for its bytes.
    void waitForTheDecoder() {
        // Opening the pipe's other end succeeds only then.
        for (int i = 0; i < 1000 && writer_ < 0; ++i) {
            writer_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer_ < 0) std::this_thread::sleep_for(10ms);
        }
        ASSERT_GE(writer_, 0) << "nothing began to decode " << path_;
    }

    /// Lets go of the decoder after a while, unless the test does so before or sets another while.
    void releaseWithin(std::chrono::milliseconds wait) {
        watchdog_ = std::jthread([this, wait](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, wait, [] { return false; });
            if (!stop.stop_requested()) release();
        });
    }

    void release() {
        if (!released.exchange(true) && writer_ >= 0) close(writer_);
    }

    std::atomic<bool> released = false;

private:
    std::string path_;
    int writer_ = -1;
    std::jthread watchdog_;
};

TEST_F(SoundDevice, MusicAndOtherEffectsDoNotWaitForAnEffectThatIsDecoding) {
    const LogCapture log;
    const engine::SoundDevice device;
    HeldSound held(folder.path() + "held.wav");
    const std::string trackFile = fixture(10);
    const std::string effectFile = fixture(100);
    const int before = engine::assetErrorCount();

    audio::preload(held.path());
    held.waitForTheDecoder();
    held.releaseWithin(10s);

    EXPECT_NE(audio::playMusic(trackFile, true), audio::kNoSound);
    EXPECT_FALSE(held.released) << "the music waited for the effect";
    EXPECT_NE(audio::playEffect(effectFile), audio::kNoSound);
    EXPECT_FALSE(held.released) << "the effect waited for the other";

    // Its own playing waits for it.
    held.releaseWithin(50ms);
    EXPECT_EQ(audio::playEffect(held.path()), audio::kNoSound);
    EXPECT_TRUE(log.contains("held.wav"));
    EXPECT_EQ(engine::assetErrorCount() - before, 1);
}

TEST_F(SoundDevice, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const LogCapture log;
    const engine::SoundDevice device;

    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(log.contains("no sound"));
    music::play(fixture(10), true);
    EXPECT_TRUE(music::isPlaying());
}
