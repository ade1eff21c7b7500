/*
 * Plays music and effects from one temporary file and checks which sounds count as playing. Music
 * can be started through the engine or the music player, and both act on the same track, while
 * effects have a limit of their own.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Assets.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace audio = engine::audio;
namespace music = engine::music;

class AudioEngine : public testing::Test {
protected:
    // The file has to exist, because a missing one gives kNoSound instead of an id.
    AudioEngine() { folder.write("hum.ogg", ""); }

    TempDataDir folder;
    const std::string hum = folder.path() + "hum.ogg";
};

TEST_F(AudioEngine, TheMusicPlayerAndTheEngineShareOneTrack) {
    const auto first = audio::playMusic(hum, true);
    music::play(hum, true);
    EXPECT_FALSE(audio::isPlaying(first));

    // The id belongs to music that was already replaced, so stopping it must leave the present
    // track alone, as must stopping no sound.
    audio::stop(first);
    audio::stop(audio::kNoSound);
    EXPECT_TRUE(music::isPlaying());

    const auto second = audio::playMusic(hum, true);
    music::stop();
    EXPECT_FALSE(audio::isPlaying(second));
}

TEST_F(AudioEngine, AnEffectOverTheLimitReplacesTheOldestAndSparesTheMusic) {
    music::play(hum, true);
    // Two more than the 64 that may play at once, so the first two make room. The music is older
    // still but is not counted among them.
    std::vector<audio::SoundId> effects(66);
    for (auto& id : effects) id = audio::playEffect(hum, true);

    EXPECT_FALSE(audio::isPlaying(effects[0]));
    EXPECT_FALSE(audio::isPlaying(effects[1]));
    EXPECT_EQ(std::ranges::count_if(effects, audio::isPlaying), 64);
    EXPECT_TRUE(music::isPlaying());
}

TEST_F(AudioEngine, PausingHoldsWhatIsPlayingButNotWhatComesLater) {
    music::play(hum, true);
    const auto before = audio::playEffect(hum, true);
    audio::pauseAll();
    EXPECT_FALSE(music::isPlaying());
    EXPECT_TRUE(audio::isPlaying(audio::playEffect(hum, true)));

    // Resumes the music alone; the paused effect waits for resumeAll.
    music::resume();
    EXPECT_TRUE(music::isPlaying());
    EXPECT_FALSE(audio::isPlaying(before));

    audio::resumeAll();
    EXPECT_TRUE(audio::isPlaying(before));
}

TEST_F(AudioEngine, AMissingFileIsReportedEvenWithoutADevice) {
    const LogCapture log;
    // The count is shared by the whole process, so the difference is compared: one error from
    // preload and one from playEffect.
    const int before = engine::assetErrorCount();

    audio::preload("no/such.ogg");
    EXPECT_EQ(audio::playEffect("no/such.ogg"), audio::kNoSound);
    EXPECT_EQ(engine::assetErrorCount() - before, 2);
    EXPECT_TRUE(log.contains("no/such.ogg"));
}
