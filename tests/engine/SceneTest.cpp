/*
 * Follows nodes and scenes through their lives and checks when they enter, leave and are freed,
 * and how points convert between them. Witness nodes write each event into one diary string, so
 * that a test can compare the order of events as text. Freeing and scene changes wait for the
 * border between frames, so most checks come after a step.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/Language.h"
#include "harness/Session.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

/// Writes down what happens to it: "+a" on stage, "-a" off stage, "~a" freed.
class Witness : public Node {
public:
    Witness(std::string name, std::string& diary) : diary_(diary) { setName(std::move(name)); }
    ~Witness() override { diary_ += "~" + name(); }

private:
    void onEnter() override { diary_ += "+" + name(); }
    void onExit() override { diary_ += "-" + name(); }

    std::string& diary_;
};

class Scenes : public testing::Test {
protected:
    Node* witness(const char* name) { return make<Witness>(name, diary); }
    // Empties the diary as it reads it, so each check sees only what happened since the last one.
    std::string takeDiary() { return std::exchange(diary, ""); }

    // Declared before the session and so destroyed after it, because nodes freed with the session
    // still write here.
    std::string diary;
    Session session;
};

TEST_F(Scenes, NothingIsFreedBeforeTheFrameEndsAndNothingHeldEver) {
    Node* const parent = session.add(witness("p"));
    Ref<Node> kept = witness("k");
    parent->addChild(witness("c"));
    parent->addChild(kept);
    // Nobody holds this node, yet it lives until the frame ends.
    witness("stray");
    session.step();
    EXPECT_EQ(takeDiary(), "+p+c+k~stray");

    parent->after(0, [&] {
        // The parent is removed from within its own timer. Its children leave the stage before it
        // does, and nothing is freed while the callback runs.
        parent->removeFromParent();
        EXPECT_EQ(takeDiary(), "-c-k-p");
    });
    session.step();
    // The parent's own destructor writes before its children are let go, hence p before c; k is
    // missing because the Ref still holds it.
    EXPECT_EQ(takeDiary(), "~p~c");
    EXPECT_EQ(kept->parent(), nullptr);

    kept = nullptr;
    session.step();
    EXPECT_EQ(takeDiary(), "~k");
}

TEST_F(Scenes, ANodeRemovedWithoutCleanUpIsFreedWithItsWaitingActions) {
    Node* const node = session.add(witness("n"));
    node->run(repeatForever(rotateBy(1, 360)));
    node->schedule("tick", 0, [](float) {});
    // Without cleanup the action and the timer stay attached, and they must not keep the node
    // alive.
    node->removeFromParent(false);
    session.run(0.1);
    EXPECT_EQ(diary, "+n-n~n");
}

TEST_F(Scenes, AFailedInitGivesNullAndLeaksNothing) {
    struct Failing : Witness {
        using Witness::Witness;
        bool init() override { return false; }
    };
    EXPECT_EQ(make<Failing>("f", diary), nullptr);
    session.step();
    EXPECT_EQ(diary, "~f");
}

TEST_F(Scenes, ChangeBetweenFramesAndACoveredOneWaits) {
    Node* const home = witness("home");
    session.show(Scene::create(home));
    home->run(moveBy(10, {10, 0}));
    home->after(1, [&] {
        director().pushScene(Scene::create(witness("map")));
        EXPECT_EQ(takeDiary(), "+home");
    });
    session.step(1);
    EXPECT_EQ(takeDiary(), "-home+map");

    director().replaceScene(Scene::create(witness("unseen")));
    // The second replacement overtakes the first within the same frame, so the unseen scene is
    // freed without having entered the stage. The order of the two frees is left open.
    director().replaceScene(Scene::create(witness("level")));
    session.step(5);
    EXPECT_THAT(takeDiary(), testing::AnyOf("-map+level~map~unseen", "-map+level~unseen~map"));

    director().popScene();
    session.step(1);
    EXPECT_EQ(takeDiary(), "-level+home~level");
    // The move covers 10 in 10 s, so 1 a second. Home was on stage for two steps of 1 s; the 5 s
    // during which it was covered add nothing.
    EXPECT_THAT(home->position(), IsAbout(2, 0));

    EXPECT_FALSE(director().isEnding());
    director().popScene();
    EXPECT_TRUE(director().isEnding());
}

TEST_F(Scenes, BackstageTimersOutliveScenesButNotAStoppedAnimation) {
    int ticks = 0;
    director().backstage().schedule("count", 0, [&](float) { ++ticks; });
    session.step();
    session.show(Scene::create());
    session.step();
    director().stopAnimation();
    session.step();
    // The steps before and after the change of scene count one tick each; the third, with the
    // animation stopped, counts none.
    EXPECT_EQ(ticks, 2);
}

TEST_F(Scenes, PointsConvertThroughAnchorScaleAndClockwiseTurn) {
    Node* const parent = session.add(Node::create());
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* const child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchor({0.5f, 0.5f});
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);

    // The point lies 20 to the right of the child's centre. Turned clockwise that is (0, -20),
    // with the child's position (10, -20), doubled (20, -40), and from (100, 200) it ends at (120,
    // 160).
    EXPECT_THAT(child->toWorld({40, 10}), IsAbout(120, 160));
    EXPECT_THAT(child->toLocal({120, 160}), IsAbout(40, 10));
    EXPECT_THAT(child->boundingBox().origin, IsAbout(0, -20));
    EXPECT_TRUE(child->hitTest({105, 165}));
    // In the parent this is (27.5, 0), which the child would cover if it were not turned; turned,
    // it reaches from 0 to 20 in x.
    EXPECT_FALSE(child->hitTest({155, 200}));

    parent->setContentSize({100, 100});
    parent->setClipsToBounds(true);
    EXPECT_FALSE(child->hitTest({105, 165})) << "clipped away";
    // A scale of 0 cannot be undone to find a local point, so even the child's own position must
    // give no hit.
    child->setScale(0);
    EXPECT_FALSE(child->hitTest({120, 200}));
}

TEST(Locale, GivesTheLanguageCode) {
    const std::pair<const char*, int> cases[] = {
        {"fr_FR.UTF-8", 2}, {"de", 4},          {"es_MX", 5}, {"ru_RU", 7},   {"ko_KR", 8},
        {"ja_JP.eucJP", 9}, {"pt_BR@euro", 11}, {"zh_CN", 1}, {"C.UTF-8", 0}, {"kok_IN", 0},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(static_cast<int>(languageOfLocale(locale)), code) << locale;
    }
}

}  // namespace
