/*
 * Checks how `Audio` treats effects, background tracks and its two switches. The fixture sets up
 * one effect and two tracks backed by empty files; each test then drives `Audio` and reads from
 * `SoundLog` what was started and which music is current.
 */
#include <gmock/gmock.h>

#include "Common/Audio.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"
#include "support/TempDataDir.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AudioManager : public testing::Test {
protected:
    AudioManager() {
        engine::files::setAssetsDir(folder.path());
        Audio::Config table;
        for (const std::string name : {"pop", "menu", "level"}) {
            // "pop" is the one effect; the two tracks get both flags.
            const bool isMusic = name != "pop";
            folder.write(name + ".ogg", "");
            table[name] = {name, name + ".ogg", isMusic, isMusic};
        }
        audio.SetConfig(table);
    }

    // Members are destroyed in reverse order, so `audio` goes first, while the sound log and the
    // folder still exist.
    TempDataDir folder;
    SoundLog sounds;
    Audio audio;
};

TEST_F(AudioManager, TheEffectSwitchSilencesEffectsButNotMusic) {
    audio.Play("pop");
    audio.SetEffectEnabled(false);
    audio.Play("pop");
    audio.PlayBackground("menu", false);

    // The second "pop" is absent, since effects were off by then.
    EXPECT_THAT(sounds.played(), ElementsAre("pop", "menu"));
    EXPECT_FALSE(audio.GetEffectEnabled());
    EXPECT_TRUE(audio.GetBgEnabled());
}

TEST_F(AudioManager, AnUnknownEffectIsLoggedAndAnUnknownTrackIsIgnored) {
    const LogCapture log;
    audio.PlayBackground("menu", false);
    // An unknown effect is logged even with effects off.
    audio.SetEffectEnabled(false);

    audio.Play("boom");
    audio.PlayBackground("march", true);
    EXPECT_EQ(log.text(), "music :boom not find\n");
    EXPECT_EQ(sounds.music(), "menu");

    // Switching music off and on starts the current track again, which shows that "march" did not
    // replace "menu".
    audio.SetBgEnabled(false);
    audio.SetBgEnabled(true);
    EXPECT_THAT(sounds.played(), ElementsAre("menu", "menu"));
}

TEST_F(AudioManager, APlayingTrackStartsOverOnlyWhenAsked) {
    audio.PlayBackground("menu", false);
    audio.PlayBackground("menu", false);
    // Switching on what is already on must not restart the track either.
    audio.SetBgEnabled(true);
    EXPECT_THAT(sounds.played(), ElementsAre("menu"));

    audio.PlayBackground("menu", true);
    // A different track starts even without the request to start over.
    audio.PlayBackground("level", false);
    EXPECT_THAT(sounds.played(), ElementsAre("menu", "menu", "level"));
}

TEST_F(AudioManager, ATrackChosenWhileMusicIsOffStartsWithTheSwitch) {
    audio.PlayBackground("menu", true);
    audio.SetBgEnabled(false);
    // With music off the choice is kept but nothing plays.
    audio.PlayBackground("level", true);
    EXPECT_THAT(sounds.music(), IsEmpty());

    audio.SetBgEnabled(true);
    EXPECT_EQ(sounds.music(), "level");
}

TEST_F(AudioManager, PreloadReportsProgressAndSettlesThePaths) {
    std::vector<std::pair<int, int>> steps;
    audio.m_OnProgress = [&](void*, void* progress) {
        steps.push_back(*static_cast<std::pair<int, int>*>(progress));
    };
    audio.Preload();
    EXPECT_THAT(steps, ElementsAre(Pair(1, 3), Pair(2, 3), Pair(3, 3)));

    const int errors = engine::assetErrorCount();
    // The folder is now wrong, so a fresh search for the files would raise the error count. Paths
    // settled by the first preload must still serve.
    engine::files::setAssetsDir("/nowhere");
    audio.Preload();
    audio.Play("pop");
    EXPECT_EQ(engine::assetErrorCount(), errors);
}
