#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "harness/LevelSession.h"
#include "model/progress/CandyManager.h"
#include "support/AnalyticsCapture.h"
#include "support/LevelPicture.h"
#include "support/SoundLog.h"

/// For tests of what surrounds the board: the clock, the bars, the dialogs and the end panels.
/// They play on a board into which nothing falls, so that every move has one outcome.
class LevelSceneTest : public testing::Test {
protected:
    /// Any size below 241 x 321 is a little screen.
    static constexpr engine::Size kLittleScreen{192, 320};
    /// More pieces than the board has.
    static constexpr int kOutOfReach = 50;

    explicit LevelSceneTest(const SessionOptions& options = {}) : session(options) {}

    /// A level of `moves` or of `seconds` whose goal is to collect `reds`.
    static LevelPicture withMoves(int moves, int reds = kOutOfReach);
    static LevelPicture withSeconds(int seconds, int reds = kOutOfReach);

    void play(const LevelPicture& level, int number = 1);
    /// The board's first move clears three reds, and its second three blues.
    void matchReds() { session.swap({4, 3}, {4, 2}); }
    void matchBlues() { session.swap({3, 3}, {3, 2}); }
    /// Wins a level with its only move, and waits for the end panel.
    void win(int stars = 3, int number = 1);
    /// Plays a level up to its continue offer.
    void runOut(const LevelPicture& level);
    /// Refuses that offer, and waits for the end panel.
    void lose();

    /// Taps a button once its dialog has had the time to open.
    void click(std::string_view button);
    void tapPause();
    /// How long it takes until `done` holds; a minute when it never does.
    double secondsUntil(const std::function<bool()>& done);

    LayerGame& layer() { return session.layer(); }
    bool isOnMap();
    static CandyMagicOne& booster(const std::string& name);
    /// The next one takes its full time to grow back.
    static void leaveOneLife();
    /// The wallet as a restart would find it.
    static CandyMagic savedWallet();

    LevelSession session;
    SoundLog sounds;
    AnalyticsCapture analytics;
};

/// Matches a time in seconds, give or take a few frames.
inline auto Takes(double seconds) {
    return testing::DoubleNear(seconds, 3.5 * Session::kFrameSeconds);
}
