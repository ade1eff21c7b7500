/*
 * Exercises the helpers that walk, search, annotate, cull and shake nodes. Small trees are built
 * with named(), and property texts are flattened by parsed() so that a whole parse result compares
 * as one string. The culling and shake tests step a Session frame by frame, because what they
 * check depends on how far the actions have run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/Node/KeyValueGroupParser.h"
#include "Common/Node/NodeFind.h"
#include "Common/Node/NodeInvisibilityCulling.h"
#include "Common/Node/NodeTraversal.h"
#include "Common/Node/NodeUserDataHelper.h"
#include "Common/Node/Shake.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "harness/Session.h"

using namespace engine;

namespace {

// Children are added in the order of the list, which the traversal and search tests rely on.
Node* named(const char* name, std::initializer_list<Node*> children = {}) {
    Node* const node = Node::create();
    node->setName(name);
    for (Node* child : children) node->addChild(child);
    return node;
}

/// The groups as "name{key=value|...}", their keys sorted.
std::string parsed(const std::string& text) {
    std::string description;
    for (const auto& [name, values] : KeyValueGroupParser::Parse(text)) {
        description += name + "{";
        for (const auto& [key, value] : std::map(values.begin(), values.end())) {
            description.append(key).append("=").append(value).append("|");
        }
        description += "}";
    }
    return description;
}

}  // namespace

TEST(NodeTraversal, VisitsTheLastChildFirstAndNotWhatTheVisitAdds) {
    const Session session;
    std::string order;
    // B is the last child of R, so it comes before A. If the children were read after the visit,
    // each "added" node would be visited in turn and the walk would not end.
    NodeTraversal::TraverseAll(named("R", {named("A", {named("A1")}), named("B")}),
                               [&](Node* node) {
                                   order += node->name() + " ";
                                   node->addChild(named("added"));
                               });
    EXPECT_EQ(order, "R B A A1 ");
}

TEST(NodeFind, PrefersTheShallowestAndThenTheEarliestMatch) {
    const Session session;
    Node* const wanted = named("x");
    // Three nodes are called x: one at depth three under a, and two at depth two under c and d.
    // The one under c must win, although a depth-first search would meet the one under a first.
    Node* const root = named("root", {named("a", {named("b", {named("x")})}), named("c", {wanted}),
                                      named("d", {named("x")})});

    EXPECT_EQ(NodeFind::FindNodeByNameBfs(root, "x"), wanted);
    EXPECT_EQ(NodeFind::FindNodeByNameBfs(root, "root"), root);
    EXPECT_EQ(NodeFind::FindNodeByNameBfs(root, "y"), nullptr);
    EXPECT_EQ(NodeFind::FindNodeByNameBfs(nullptr, "x"), nullptr);
}

TEST(NodeFind, ARequiredNodeThatIsMissingOrOfAnotherKindIsReportedAndStoodInFor) {
    Session session;
    Node* const root = named("root", {named("plain")});

    EXPECT_EQ(NodeFind::Require(root, "plain"), root->children()[0]);
    EXPECT_FALSE(NodeFind::Require(root, "absent")->isVisible());
    EXPECT_EQ(NodeFind::Require<Sprite>(root, "plain")->parent(), root);
    // The two errors come from "absent" and from "plain" asked for as a Sprite; the plain lookup
    // that succeeds reports nothing.
    EXPECT_EQ(session.takeAssetErrors(), 2);
}

TEST(CustomProperty, GivesItsCompleteGroups) {
    // Spaces outside quotes vanish from names and keys, and so does a line feed, but a carriage
    // return stays in the key. A group without entries is left out, a later value replaces an
    // earlier one of the same key, and parsing stops at a group that lacks its closing bracket or
    // semicolon while the groups before it are kept.
    const std::pair<const char*, const char*> cases[] = {
        {R"(name(key="v", k2="v\"2");)", R"(name{k2=v"2|key=v|})"},
        {R"(my name ( a b = "x y" );)", "myname{ab=x y|}"},
        {R"(a(k="1"); b(k="\\");)", R"(a{k=1|}b{k=\|})"},
        {"g();", ""},
        {R"(a(k="1")b(k="2");)", "a{k=1|}"},
        {R"(a(k="1"); b(k="2")", "a{k=1|}"},
        {R"(a(k = junk"v");)", "a{k=v|}"},
        {R"(a(k="1", k="2");)", "a{k=2|}"},
        {"a(\r\nk=\"1\");", "a{\rk=1|}"},
    };
    for (const auto& [text, groups] : cases) EXPECT_EQ(parsed(text), groups) << text;
}

TEST(CustomProperty, ANodeAnswersWithItsFirstGroup) {
    const Session session;
    Node* const node = Node::create();
    EXPECT_TRUE(NodeUserDataHelper::GetKvg(node).m_Values.empty());

    node->setCustomProperty(R"(a(k="1"); b(k="2");)");
    EXPECT_EQ(NodeUserDataHelper::GetKvg(node).m_Name, "a");
}

TEST(NodeInvisibilityCulling, DetachesWhatLeavesTheScreenAndBringsItBackStillMoving) {
    Session session;
    Node* const map = session.add(Node::create());
    Node* const prop = Node::create();
    map->addChild(prop, 3);
    prop->run(rotateBy(1, 90));
    NodeInvisibilityCulling culling;
    culling.Add(prop, {-256, -256, 512, 512});

    // The box reaches 256 to each side of the prop, so at x = 736 its left edge is at 736 - 256 =
    // 480, and at y = 1056 its lower edge is at 800. A box that just touches the screen's edge
    // still counts as visible; one unit further it is detached.
    const std::pair<Vec2, bool> places[] = {{{736, 1056}, true},
                                            {{737, 0}, false},
                                            {{-256, -256}, true},
                                            {{0, -257}, false},
                                            {{}, true}};
    for (const auto& [place, attached] : places) {
        map->setPosition(place);
        culling.Update();
        session.step();
        EXPECT_EQ(prop->parent() == map, attached) << place.x << ", " << place.y;
    }
    // A full second completes the turn only if detaching the prop kept its action. Had the action
    // been dropped, the rotation would stop short of 90.
    session.run(1);
    EXPECT_FLOAT_EQ(prop->rotation(), 90);
    EXPECT_EQ(prop->zOrder(), 3);
}

TEST(Shake, GrowsWithinItsStrengthAndEndsWhereItBegan) {
    Session session;
    Node* const node = session.add(Node::create());
    const Vec2 home(100, 200);
    node->setPosition(home);
    node->run(Shake::create(1, 10));

    float farthest = 0;
    for (int frame = 1; frame < 60; ++frame) {
        session.step();
        const Vec2 offset = node->position() - home;
        farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y)});
        // The permitted offset grows with time: at frame 30 of 60 it is 10 * 30 / 60 = 5 on each
        // axis. The small addition allows for float rounding.
        EXPECT_LE(farthest, 10.f * frame / 60 + 0.001f);
    }
    session.run(0.1);
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(node->position(), home);
}
