/*
 * Checks the animated props of the world map, the rectangle reckoned for a prop, the release of
 * nodes with their map, and the tips shown while loading. A node becomes a prop through its custom
 * property, so the tests mark plain nodes by hand and let Init find them under a root.
 */
#include <gtest/gtest.h>

#include "Common/Node/NodeTraversal.h"
#include "harness/Journey.h"
#include "layer/CtrlWorldMapAnimations.h"
#include "layer/UiTips.h"

using engine::Node;

namespace {

/// Any layout with an animation "Show" will do for a prop.
const std::string kProp = "orvelane/cs/secenes/WorldMap/guide/wheel/wheel";

Node* addMarked(Node* parent, const std::string& properties) {
    Node* const node = Node::create();
    node->setCustomProperty("prop(" + properties + ");");
    parent->addChild(node);
    return node;
}

TEST(MapProps, AMarkedNodePlaysItsFileItselfOrOnANewChild) {
    Session session;
    Node* const root = session.add(Node::create());
    const std::string own = "CsbFilePath=\"" + kProp + "\"";
    const std::string added = "CsbFilePathNew=\"" + kProp + ".csb\"";
    // The file a node plays itself counts as one action on it; an added file gives it one child
    // that runs the action instead. With both marks the node ends up with 1 action and 1 child.
    const struct {
        Node* node;
        std::size_t actions, children;
    } cases[] = {{addMarked(root, own), 1, 0},
                 {addMarked(root, added), 0, 1},
                 {addMarked(root, own + ", " + added), 1, 1},
                 {addMarked(root, "Other=\"x\""), 0, 0}};

    CtrlWorldMapAnimations props;
    props.Init(root);
    for (const auto& [node, actions, children] : cases) {
        SCOPED_TRACE(node->customProperty());
        EXPECT_EQ(node->actions().size(), actions);
        ASSERT_EQ(node->children().size(), children);
        for (const Node* child : node->children()) EXPECT_EQ(child->actions().size(), 1u);
    }

    // Leaving takes the self-playing node out of its parent and drops the added child; entering
    // must bring both back.
    props.onExit();
    EXPECT_FALSE(cases[0].node->parent());
    EXPECT_TRUE(cases[1].node->children().empty());
    props.onEnter();
    EXPECT_EQ(cases[0].node->parent(), root);
    EXPECT_EQ(cases[1].node->children().size(), 1u);
}

TEST(MapProps, TheBoxOfAPropReachesWellBeyondItsFurthestAnchors) {
    Session session;
    Node* const prop = Node::create();
    prop->setPosition(50, 70);
    // The box reaches 400 each way from the prop's own origin, so its position of 50, 70 plays no
    // part.
    EXPECT_EQ(GetNodeRect(prop), engine::Rect(-400, -400, 800, 800));

    Node* const part = Node::create();
    part->setPosition(30, -20);
    prop->addChild(part);
    // The child at 30, -20 stretches two sides: x now runs from -400 to 430 and y from -420 to
    // 400.
    EXPECT_EQ(GetNodeRect(prop), engine::Rect(-400, -420, 830, 820));
}

TEST(MapProps, AreReleasedWithTheirMap) {
    struct Witness : Node {
        explicit Witness(int& count) : alive(++count) {}
        ~Witness() override { --alive; }
        int& alive;
    };
    // Declared before the game so that it outlives the witnesses, which count themselves out here.
    int alive = 0;
    Journey game;
    game.goToMap();
    NodeTraversal::TraverseAll(&game.map(), [&](Node* node) {
        if (!node->customProperty().empty()) node->addChild(engine::make<Witness>(alive));
    });
    ASSERT_GT(alive, 0);

    game.run(3);
    game.key(engine::Key::Back);
    EXPECT_EQ(alive, 0);
}

TEST(LoadingTips, OneShowsAtATimeAndEachGetsItsTurn) {
    Session session;
    UiTips tips;
    tips.Create();
    // This copy can be struck off without touching the tree.
    std::vector<Node*> unseen = tips.GetRoot()->children();
    ASSERT_GT(unseen.size(), 1u);

    for (int loading = 0; loading < 200; ++loading) {
        tips.Show();
        ASSERT_EQ(std::ranges::count_if(tips.GetRoot()->children(), &Node::isVisible), 1);
        std::erase_if(unseen, [](const Node* tip) { return tip->isVisible(); });
    }
    EXPECT_TRUE(unseen.empty());
}

}  // namespace
