/*
 * Checks that the `sure` makers return a usable node even when the picture they are asked for is
 * absent. The first test runs a table of calls with names that do not exist and compares parent,
 * position, order, size and scale of the blank sprite that comes back. The second compares such a
 * blank with a real picture made from the same arguments, by mapping points through both
 * transforms. Each test ends by collecting the asset errors, so a blank has to be reported as well
 * as returned.
 */
#include <functional>

#include <gtest/gtest.h>

#include "harness/Session.h"
#include "panel/SureNodes.h"
#include "services/HelloWorld.h"

using namespace engine;

namespace {

// Members are built in the order they are declared, so a session exists before `parent` is
// created. `parent` is not added to the scene; the tests only look at its children's properties.
class SureNodes : public testing::Test {
protected:
    SureNodes() { session.show(HelloWorld::createScene()); }

    Session session;
    Node* const parent = Node::create();
};

}  // namespace

TEST_F(SureNodes, AMissingAssetLeavesABlankInThePlaceOfTheNode) {
    struct Case {
        const char* what;
        std::function<Sprite*()> make;
        Vec2 position;
        int z;
        Size size;
        Vec2 scale;
    };
    const Case cases[] = {
        {"picture",
         [&] {
             return sure::picture(parent, {30, 40}, "pic/none.png", 3);
         },
         {30, 40},
         3,
         {},
         {1, 1}},
        {"frame",
         [&] {
             return sure::frame(parent, {5, 6}, "none.png", 2);
         },
         {5, 6},
         2,
         {},
         {1, 1}},
        {"fitted",
         [&] {
             return sure::fitted(parent, {10, 20, 200, 100}, "pic/none.png", 4);
         },
         {110, 70},
         4,
         {200, 100},
         {1, 1}},
        {"fitted, drawn larger",
         [&] {
             // The rectangle gives the centre, 10 + 240 / 2 = 130 and 20 + 120 / 2 = 80. The last
             // argument becomes the content size, and the scale shrinks it to the rectangle: 240 /
             // 480 = 0.5 and 120 / 480 = 0.25.
             return sure::fitted(parent, {10, 20, 240, 120}, "pic/none.png", 1, {480, 480});
         },
         {130, 80},
         1,
         {480, 480},
         {0.5f, 0.25f}},
        {"sized",
         [&] {
             return sure::sized(parent, {50, 60}, {20, 10}, "pic/none.png", 5);
         },
         {50, 60},
         5,
         {20, 10},
         {1, 1}},
    };
    for (const Case& want : cases) {
        const Sprite* const blank = want.make();
        // Stops the test here, since the checks below read through the pointer.
        ASSERT_NE(blank, nullptr) << want.what;
        EXPECT_EQ(blank->parent(), parent) << want.what;
        EXPECT_EQ(blank->texture(), nullptr) << want.what;
        EXPECT_EQ(blank->position(), want.position) << want.what;
        EXPECT_EQ(blank->zOrder(), want.z) << want.what;
        EXPECT_EQ(blank->contentSize(), want.size) << want.what;
        EXPECT_EQ(Vec2(blank->scaleX(), blank->scaleY()), want.scale) << want.what;
    }
    // One error for each row of the table: a blank neither hides the missing asset nor reports it
    // twice.
    EXPECT_EQ(session.takeAssetErrors(), static_cast<int>(std::size(cases)));
}

TEST_F(SureNodes, WhatIsAddedToABlankLandsWhereItWouldOnThePicture) {
    const Rect rect(40, 300, 360, 360);
    const Sprite* const picture = sure::fitted(parent, rect, "pic/pic_480_480.png", 1, {480, 480});
    const Sprite* const blank = sure::fitted(parent, rect, "pic/none.png", 1, {480, 480});
    // Makes sure that the comparison is between a real picture and a blank, not between two
    // blanks.
    ASSERT_NE(picture->texture(), nullptr);
    ASSERT_EQ(blank->texture(), nullptr);

    // Both corners and inner points are tried, because a wrong anchor shifts all of them alike
    // while a wrong scale shows more the further a point lies from the anchor.
    for (const Vec2 local : {Vec2(0, 0), Vec2(10, 10), Vec2(240, 240), Vec2(470, 15)}) {
        const Vec2 onPicture = picture->toParentTransform().apply(local);
        const Vec2 onBlank = blank->toParentTransform().apply(local);
        EXPECT_NEAR(onBlank.x, onPicture.x, 0.001) << local.x << ", " << local.y;
        EXPECT_NEAR(onBlank.y, onPicture.y, 0.001) << local.x << ", " << local.y;
    }
    EXPECT_EQ(session.takeAssetErrors(), 1);
}
