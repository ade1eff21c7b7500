/*
 * Runs the start-up load once in a session and checks its effects: the order of its log lines, the
 * user data read from disk, the start of analytics and the music that can be played afterwards.
 */
#include <gmock/gmock.h>

#include "Common/Audio.h"
#include "Common/Data/UserDataKv.h"
#include "engine/base/Files.h"
#include "harness/Session.h"
#include "services/CtrlLoad.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"

TEST(StartUpLoad, ReadiesTheUserDataAnalyticsAndSoundsFromTheTables) {
    const Session session;
    // The file has to be in place before `Load`, which is what brings its value into `UserDataKv`.
    engine::files::replace(engine::files::dataDir() + "user_data_kv.txt",
                           R"(<int><int key="EnterWorldMapCount" val="4"/></int>)");
    const AnalyticsCapture analytics;
    const SoundLog sounds;
    const LogCapture log;

    CtrlLoad().Load();

    // The whole text is compared, so the analytics start must stay between steps 4 and 5.
    EXPECT_EQ(log.text(),
              "Test CtrlLoad::Load 1\nTest CtrlLoad::Load 2\nTest CtrlLoad::Load 3\n"
              "Test CtrlLoad::Load 4\nTest CtrlLoad::StatisticalUmeng::Init\n"
              "Test CtrlLoad::Load 5\n");
    EXPECT_EQ(UserDataKv::GetInstance()->GetInt("EnterWorldMapCount"), 4);
    EXPECT_THAT(analytics.calls(), testing::ElementsAre("start(pelmorank, quenbrid_android)"));
    Audio::GetInstance()->PlayBackground("music_menu", true);
    EXPECT_EQ(sounds.music(), "music_menu");
}
