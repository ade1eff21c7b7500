// How a level comes on screen: from the offer of the level to the list of its goals.

#include "dialog/DialogSelect.h"
#include "support/Dimming.h"
#include "support/LevelSceneTest.h"

namespace {

class LevelIntro : public LevelSceneTest {
protected:
    /// The level that the offer has started, once it shows its goals.
    LayerGame* showingGoals() {
        LayerGame* const running = session.find<LayerGame>();
        return running && running->node_target_show ? running : nullptr;
    }
};

/// The board, the bars and the map move behind the dimming, which only ever makes them darker.
constexpr int kLeeway = 3;

TEST_F(LevelIntro, TheScreenStaysDarkFromTheOfferOfALevelToItsGoals) {
    struct Offer {
        const char* where;
        std::function<void()> reach;
    };
    const Offer offers[] = {
        {"over the level, after a retry from the pause",
         [this] { play(withMoves(10)), tapPause(), click("button_retry"); }},
        {"over the map, after a win",
         [this] {
             win();
             click("button_continue");
             secondsUntil([this] { return session.find<DialogSelect>() != nullptr; });
         }},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.where);
        offer.reach();
        session.run(1);
        ASSERT_TRUE(session.find<DialogSelect>());
        const int offered = brightness(session);
        ASSERT_LT(offered, 128) << "the offer dims the screen";

        session.tapNamed("button_play");
        const Brightness seen = brightnessOver(session, 1);
        ASSERT_TRUE(showingGoals());
        const int goals = brightness(session);
        EXPECT_LT(goals, 128) << "the goals dim the screen";
        EXPECT_LE(seen.most, std::max(offered, goals) + kLeeway);
    }
}

}  // namespace
