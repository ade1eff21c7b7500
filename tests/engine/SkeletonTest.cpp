/*
 * Plays a skeleton arm in a test session and checks it by the colour of single pixels and by the
 * names that its callbacks record. The fixture gives each test a fresh arm; a test sets or queues
 * animations, steps the session by seconds, then looks at the pixels, `started` or the arm's
 * current name.
 */
#include "SampleTest.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

/// An arm whose shoulder is at (200, 400), and whose hand rests 100 to the right.
class Skeletons : public SampleTest {
protected:
    Skeleton* arm = addAt(Skeleton::create("arm.json", "arm.atlas"), {200, 400});
    std::vector<std::string> started;

    // The callback records the name the arm reports at that moment, so an entry also shows that
    // the animation was already current when its callback ran.
    void queue(const char* name, bool loop) {
        arm->addAnimation(name, loop, [this] { started.emplace_back(arm->animationName()); });
    }
};

TEST_F(Skeletons, BonesCarryTheirPicturesAndTheLastPoseStays) {
    EXPECT_EQ(session.pixel({300, 400}), kRed);
    arm->setAnimation("swing", false);
    session.step(0.5f);
    EXPECT_EQ(session.pixel({200, 300}), kRed);
    session.step(5);
    EXPECT_EQ(session.pixel({100, 400}), kBlue);
}

TEST_F(Skeletons, ASkinReplacesPictures) {
    arm->setSkin("winter");
    EXPECT_EQ(session.pixel({300, 400}), kGreen);
}

TEST_F(Skeletons, QueuedAnimationsStartInTurnEvenInOneLongFrame) {
    arm->setAnimation("rest", true);
    session.step(1.5f);
    queue("reach", false);
    queue("instant", false);
    queue("swing", true);
    // Rest has now played for 1.9 seconds, and nothing queued has begun.
    session.step(0.4f);
    EXPECT_TRUE(started.empty());

    session.step(3.6f);
    EXPECT_EQ(started, (std::vector<std::string>{"reach", "instant", "swing"}));
    // This is the pixel that swing colours 0.5 seconds after its start, so the time left over from
    // one animation must carry on into the next.
    EXPECT_EQ(session.pixel({200, 300}), kRed);
}

TEST_F(Skeletons, SettingAnAnimationEmptiesTheQueue) {
    arm->setAnimation("rest", false);
    // Swing is still queued when this callback runs, so setting rest from inside it has to drop
    // swing before its callback can add a name.
    arm->addAnimation("reach", false, [this] { arm->setAnimation("rest", true); });
    queue("swing", true);
    session.step(5);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(arm->animationName(), "rest");
}

TEST_F(Skeletons, OnlyPairsWithAMixTimeBlend) {
    arm->setMix("rest", "reach", 0.4f);
    arm->setAnimation("rest", true);
    arm->setAnimation("reach", true);
    session.step(0.2f);
    // Half way through the mix of 0.4 seconds the hand is between 300 at rest and 400 in reach.
    EXPECT_EQ(session.pixel({350, 400}), kRed);
    session.step(0.3f);
    EXPECT_EQ(session.pixel({400, 400}), kRed);

    // Only the way from rest to reach has a mix time, so the way back shows at once, without a
    // step.
    arm->setAnimation("rest", true);
    EXPECT_EQ(session.pixel({300, 400}), kRed);
}

TEST_F(Skeletons, UnknownNamesAreReportedAndChangeNothing) {
    arm->setAnimation("rest", true);
    EXPECT_FALSE(arm->setAnimation("absent", false));
    EXPECT_FALSE(arm->addAnimation("absent", false));
    EXPECT_FALSE(arm->setSkin("absent"));
    EXPECT_EQ(session.takeAssetErrors(), 3);
    EXPECT_EQ(arm->animationName(), "rest");
}

}  // namespace
}  // namespace engine
