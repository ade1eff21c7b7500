/*
 * Plays touches to the drag, pinch and slide gestures and checks where the moved picture ends up.
 * Tests call onTouchesBegan, onTouchesMoved and onTouchesEnded by hand, with touches whose start
 * is their present place, so movement shows only as the difference between calls. Stepping the
 * session lets time pass, which a slide needs for its speed. The picture may not be moved so far
 * that a gap opens at its edge.
 */
#include <gtest/gtest.h>

#include "Common/Gesture/OperationScale.h"
#include "Common/Gesture/OperationScaleDrag.h"
#include "Common/Gesture/OperationSlide.h"
#include "harness/Session.h"

using namespace engine;

namespace {

OperationScaleDrag::Touches fingers(std::initializer_list<Vec2> places) {
    OperationScaleDrag::Touches touches;
    for (const Vec2 place : places) touches.push_back({.location = place, .startLocation = place});
    return touches;
}

/// A picture of 2000 x 2000 with 500 to spare left of and below the screen.
class Gesture : public testing::Test {
protected:
    Gesture() {
        content->setPosition(-500, -500);
        gesture->SetNode(content);
        gesture->SetContentRect({0, 0, 2000, 2000});
    }

    /// Drags to the right at an even speed for a tenth of a second, and lets go.
    void fling(float pointsPerSecond) {
        gesture->onTouchesBegan(fingers({{0, 0}}));
        for (int step = 1; step <= 6; ++step) {
            session.step(0.025f);
            const auto finger = fingers({{pointsPerSecond * 0.025f * step, 0}});
            // The sixth step lifts the finger at a new place instead of moving it there. At 1500
            // points a second a step is 37.5 points.
            step < 6 ? gesture->onTouchesMoved(finger) : gesture->onTouchesEnded(finger);
        }
    }

    Session session;
    Node* content = session.add(Node::create());
    OperationScaleDrag* gesture = session.add(OperationScaleDrag::create());
};

}  // namespace

TEST_F(Gesture, ADragIntoAnEdgeKeepsItsOtherDirectionAndFollowersMoveByTheirFactor) {
    Node* const far = session.add(Node::create());
    gesture->SetNodes({{far, 0.5f}});
    gesture->onTouchesBegan(fingers({{0, 0}}));

    gesture->onTouchesMoved(fingers({{400, 20}}));
    EXPECT_EQ(content->position(), Vec2(-100, -480));
    // The step of 200 to the right would take x from -100 to 100, past the edge at 0, so x is left
    // as it is and only y takes its 40.
    gesture->onTouchesMoved(fingers({{600, 60}}));
    EXPECT_EQ(content->position(), Vec2(-100, -440));
    gesture->onTouchesMoved(fingers({{590, 60}}));
    EXPECT_EQ(content->position(), Vec2(-110, -440));
    // The follower gets half of what the content moved, 390 and 60, not half of the finger's 590.
    EXPECT_EQ(far->position(), Vec2(195, 30));
}

TEST_F(Gesture, ATouchThatEndsWithinTwentyPointsIsAClick) {
    std::vector<Vec2> clicks;
    gesture->m_OnClick = [&](void*, void* point) { clicks.push_back(*static_cast<Vec2*>(point)); };
    for (const int reach : {20, 21}) {
        gesture->onTouchesBegan(fingers({{0, 0}}));
        gesture->onTouchesEnded(fingers({{reach, 0}}));
    }
    EXPECT_EQ(clicks, std::vector{Vec2(20, 0)});
}

TEST_F(Gesture, APinchBeyondTheLimitStartsAnewAndAZoomLeavesNoGap) {
    gesture->SetScaleEnabled(true);
    const auto pinch = [&](float width) {
        gesture->onTouchesMoved(fingers({{100 - width / 2, 100}, {100 + width / 2, 100}}));
    };
    pinch(100);
    pinch(150);
    EXPECT_LT(distance(content->toLocal({100, 100}), {600, 600}), 0.01f);
    // This asks for 2.5 times the first width, which is refused, but 250 becomes the new base: 200
    // then gives 1.5 * 200 / 250 = 1.2.
    pinch(250);
    EXPECT_FLOAT_EQ(content->scale(), 1.5f);
    pinch(200);
    EXPECT_FLOAT_EQ(content->scale(), 1.2f);

    gesture->onTouchesMoved(fingers({{900, 100}, {1100, 100}}));
    EXPECT_FLOAT_EQ(content->position().x, 0);
}

TEST_F(Gesture, TheFingerLeftOverFromAPinchDragsOnWithoutAJump) {
    gesture->SetScaleEnabled(true);
    gesture->onTouchesBegan(fingers({{0, 0}}));
    gesture->onTouchesMoved(fingers({{0, 0}, {200, 200}}));

    // The last single touch was at 0, 0; measured from there, the picture would jump by 200.
    gesture->onTouchesMoved(fingers({{200, 200}}));
    EXPECT_EQ(content->position(), Vec2(-500, -500));
    gesture->onTouchesMoved(fingers({{210, 200}}));
    EXPECT_EQ(content->position(), Vec2(-490, -500));
}

TEST_F(Gesture, OnlyAFastReleaseSlidesAndTheEdgeStopsIt) {
    gesture->SetSlideEnabled(true);
    const auto slideAfter = [&](float speed) {
        content->setPosition(-1000, -500);
        fling(speed);
        const float released = content->position().x;
        session.run(5);
        return content->position().x - released;
    };
    EXPECT_EQ(slideAfter(500), 0);
    // Half a second at the speed of release gives 750. Drag and slide together take the picture
    // from -1000 to -25 at most, so the edge plays no part.
    EXPECT_NEAR(slideAfter(1500), 750, 1);
    EXPECT_GT(slideAfter(4000), 300);
    EXPECT_LE(content->position().x, 0);
}

TEST_F(Gesture, FingersOnOnePointOrATrackWithoutTimeMoveNothing) {
    OperationScale zoom;
    zoom.SetNode(content);
    zoom.Begin({5, 5}, {5, 5});
    // Begin set a distance of zero, and a ratio to it would divide by zero.
    EXPECT_FALSE(zoom.Scale({0, 0}, {9, 9}));
    EXPECT_FALSE(zoom.Scale({5, 5}, {5, 5}));

    OperationSlide slide;
    slide.SetNode(content);
    slide.AddTrack({0, 0});
    // No session step lies between the two tracks, so the speed would be 100 points over no time.
    slide.AddTrack({100, 0});
    slide.StartSlide();
    session.run(1);
    EXPECT_EQ(content->scale(), 1);
    EXPECT_EQ(content->position(), Vec2(-500, -500));
}
