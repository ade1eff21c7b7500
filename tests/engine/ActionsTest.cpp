/*
 * Runs actions and timers on one node and moves time by hand, in frames from a thousandth of a
 * second to an hour. Calls that write letters into a string make the order of events visible,
 * while positions show how far a movement got. Together the tests fix how time is shared out: what
 * one step leaves over goes to the next, and new actions wait for the following frame.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "harness/Session.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

class Actions : public testing::Test {
protected:
    TimedAction* note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    // Declared before the session and so destroyed after it, because actions that are still
    // running write here. The node needs the session and comes last.
    std::string notes;
    Session session;
    Ref<Node> node = session.add(Node::create());
};

TEST_F(Actions, CallsInAnEasedSequenceRunOnceAndInOrderWhateverTheFrameLength) {
    for (const float frame : {0.001f, 1.f / 60, 0.13f, 0.4f, 100.f}) {
        notes.clear();
        node->run(easeIn(sequence(note('a'), moveTo(0.1f, {10, 0}), note('b'), note('c'),
                                  together(sequence(delay(0.1f), note('d')), scaleTo(0.3f, 2)),
                                  easeExponentialOut(sequence(delay(0.1f), note('e'))), note('f')),
                         1.2f));
        // The whole sequence lasts 0.1 + 0.3 + 0.1 = 0.5 seconds, since the joined part takes as
        // long as its longest member. One second is therefore enough at each frame length.
        for (float passed = 0; passed < 1; passed += frame) session.step(frame);
        EXPECT_EQ(notes, "abcdef") << frame;
        EXPECT_TRUE(node->actions().empty());
    }
}

TEST_F(Actions, OneVeryLongFrameLeavesEveryStepFinished) {
    node->run(sequence(moveTo(0.2f, {100, 0}), moveBy(0.2f, {0, 50}), hide(), fadeTo(1, 30)));
    session.step(3600);
    EXPECT_EQ(node->position(), Vec2(100, 50));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->opacity(), 30);
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextStepAndTheNextRound) {
    // A round lasts one second. After 0.5 the delay has used 0.25, and the rest covers a third of
    // the move: 25. After 3.5 it is three rounds of 75 and another 25.
    node->run(repeatForever(sequence(delay(0.25f), moveBy(0.75f, {75, 0}), note('x'))));
    session.step(0.5f);
    EXPECT_THAT(node->position(), IsAbout(25, 0));
    session.step(3);
    EXPECT_THAT(node->position(), IsAbout(250, 0));
    EXPECT_EQ(notes, "xxx");
}

TEST_F(Actions, ADelayEndsOnTheFrameThatReachesIt) {
    // At 60 frames a second 0.18 seconds are 10.8 frames, so the eleventh ends it. The 600 rounded
    // frame lengths in ten seconds must not add up to one frame more or less.
    for (const auto& [seconds, frames] :
         {std::pair(0.f, 1), {0.05f, 3}, {0.18f, 11}, {10.f, 600}}) {
        bool done = false;
        node->after(seconds, [&] { done = true; });
        int stepped = 0;
        while (!done) {
            session.step();
            ++stepped;
        }
        EXPECT_EQ(stepped, frames) << seconds;
    }
}

TEST_F(Actions, EachIsWhereItShouldBeHalfwayAndAtTheEnd) {
    // All start at (10, 10) and end at (110, 10). The curve's middle is (10 + 3 * 90 + 3 * 90 +
    // 10) / 8 = 70 high, easing in by 2 gives 0.5 squared = 0.25 of the way, and the exponential
    // one gives 1 - 1/32 of it.
    const struct {
        Ref<TimedAction> action;
        Vec2 halfway;
    } cases[] = {
        {moveTo(1, {110, 10}), {60, 10}},
        {jumpTo(1, {110, 10}, 30), {60, 40}},
        {jumpBy(1, {100, 0}, -10), {60, 0}},
        {bezierTo(1, {10, 90}, {110, 90}, {110, 10}), {60, 70}},
        {easeIn(moveBy(1, {100, 0}), 2), {35, 10}},
        {easeSineInOut(sequence(moveBy(0.5f, {80, 0}), moveBy(0.5f, {20, 0}))), {90, 10}},
        {easeExponentialOut(moveBy(1, {100, 0})), {106.875f, 10}},
    };
    for (const auto& [action, halfway] : cases) {
        node->setPosition(10, 10);
        node->run(action);
        session.step(0.5f);
        EXPECT_THAT(node->position(), IsAbout(halfway.x, halfway.y));
        session.step(0.5f);
        EXPECT_THAT(node->position(), IsAbout(110, 10));
    }
}

TEST_F(Actions, TurningToAnAngleTakesTheShorterWay) {
    // The turn starts from 350 - 360 = -10, so halfway to 30 is 10. Angles past a full turn are
    // kept: 30 + 720 = 750.
    node->setRotation(350);
    node->run(rotateTo(1, 30));
    session.step(0.5f);
    EXPECT_FLOAT_EQ(node->rotation(), 10);
    session.step(0.5f);
    node->run(rotateBy(1, 720));
    session.step(1);
    EXPECT_FLOAT_EQ(node->rotation(), 750);
}

TEST_F(Actions, OverlappingShakesLeaveTheNodeWhereItWas) {
    const auto shake = [] { return sequence(moveBy(0.1f, {5, -5}), moveBy(0.1f, {-5, 5})); };
    node->run(shake());
    session.run(0.05);
    // Starts while the first shake has the node off its place. Each move may add only its own
    // change; returning to a remembered start would leave the node displaced.
    node->run(shake());
    session.run(1);
    EXPECT_THAT(node->position(), IsAbout(0, 0));
}

TEST_F(Actions, RunInTheOrderTheyWereStartedAndNewOnesWaitForTheNextFrame) {
    Node* const other = session.add(Node::create());
    // Order follows the start of each action, not its node, or the letters would read "acb". The
    // action started from within a call must not join the frame under way.
    other->run(sequence(note('a'), call([&] { node->run(note('d')); })));
    node->run(note('b'));
    other->run(note('c'));
    session.step();
    EXPECT_EQ(notes, "abc");
    session.step();
    EXPECT_EQ(notes, "abcd");
}

TEST_F(Actions, ACallThatStopsItsNodesActionsIsTheLastToRun) {
    const auto stop = [&] { return call([&] { node->stopAllActions(); }); };
    // The call removes the very action that is running it, so neither the rest of its sequence,
    // its neighbours, later rounds nor the node's other action may follow.
    node->run(repeatForever(together(sequence(note('a'), stop(), note('b')), note('c'), delay(1))));
    node->run(note('d'));
    session.step(10);
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, StoppingATagSparesTheOtherActions) {
    node->run(sequence(delay(1), note('a')), 1);
    node->run(sequence(delay(1), note('b')), 2);
    node->stopActionByTag(1);
    // No action has this tag, and stopping it must change nothing.
    node->stopActionByTag(3);
    session.run(1);
    EXPECT_EQ(notes, "b");
}

TEST_F(Actions, AnActionThatIsRunAgainStartsOverAndKeepsItsPace) {
    TimedAction* const move = moveBy(1, {100, 0});
    node->run(move);
    session.step(0.5f);
    // The same object is started at 50 and covers 50 more. Listed twice, it would advance twice a
    // frame and end at 150.
    node->run(move);
    session.step(0.5f);
    EXPECT_THAT(node->position(), IsAbout(100, 0));
}

TEST_F(Actions, RunWhileHiddenWaitOffStageAndEndWithACleanUp) {
    node->setVisible(false);
    node->run(moveBy(4, {4, 0}));
    session.step(1);
    // Without clean-up the action is kept but stands still, so of three seconds two count. The
    // plain removal further down drops it for good.
    node->removeFromParent(false);
    session.step(1);
    session.add(node.get());
    session.step(1);
    EXPECT_THAT(node->position(), IsAbout(2, 0));

    node->removeFromParent();
    session.add(node.get());
    session.step(1);
    EXPECT_THAT(node->position(), IsAbout(2, 0));
}

TEST_F(Actions, AnEndlessRoundOfNoLengthRunsOnceAFrame) {
    // A round that takes no time would otherwise repeat without end inside a single frame.
    node->run(repeatForever(note('x')));
    session.run(0.05);
    EXPECT_EQ(notes, "xxx");
}

TEST_F(Actions, ATimerKeepsItsBeatOutlivesActionsAndMayEndItself) {
    int ticks = 0;
    // The surplus of each frame has to carry over: 11.02 / 0.11 gives 100 ticks, while waiting
    // seven whole frames for each would give 94. The callback also removes its own timer while it
    // runs.
    node->schedule("poll", 0.11f, [&](float) {
        if (++ticks == 102) node->unschedule("poll");
    });
    node->stopAllActions();
    session.run(11.02);
    EXPECT_EQ(ticks, 100);
    session.step(60);
    session.step();
    EXPECT_EQ(ticks, 101) << "a long frame is one tick";
    session.run(1);
    EXPECT_EQ(ticks, 102);
    EXPECT_FALSE(node->isScheduled("poll"));
}

}  // namespace
