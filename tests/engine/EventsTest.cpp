/*
 * Checks which listeners hear touches, keys, text and named events, and in what order. Handlers
 * append short marks to one shared string, so a single comparison covers both who was called and
 * when. Several handlers remove listeners, nodes or scenes while an event is being delivered, and
 * the string then shows who still hears the rest of it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "harness/Session.h"

using namespace engine;

namespace {

constexpr Vec2 kSomewhere{100, 100};

class Events : public testing::Test {
protected:
    /// Claims every touch, and notes its name with "v" began, ">" moved, "^" ended, "x" cancelled.
    TouchListener* recorder(const std::string& name) {
        TouchListener* const listener = TouchListener::create();
        listener->onBegan = [=, this](const Touch&) {
            heard += name + "v";
            return true;
        };
        listener->onMoved = [=, this](const Touch&) { heard += name + ">"; };
        listener->onEnded = [=, this](const Touch&) { heard += name + "^"; };
        listener->onCancelled = [=, this](const Touch&) { heard += name + "x"; };
        return listener;
    }

    /// A recorder on a new child of `parent`.
    TouchListener* listen(const std::string& name, Node& parent, int z = 0) {
        Node* const node = Node::create();
        parent.addChild(node, z);
        TouchListener* const listener = recorder(name);
        node->addListener(listener);
        return listener;
    }

    std::string takeHeard() { return std::exchange(heard, ""); }

    std::string heard;
    // Members are built in this order: `scene` needs the session, and `heard` outlives the session
    // whose listeners write to it.
    Session session;
    Scene& scene = session.scene();
};

// Each name is its expected place in the order. "2" precedes "3" because its node arrived after
// the parent "4" at the same z, and the 99 of "3" counts only within that parent.
TEST_F(Events, GoToNegativePrioritiesThenFromTheTopmostNodeDown) {
    events().addListener(recorder("7"), 1);
    Node& parent = *listen("4", scene)->node();
    listen("1", scene, 1);
    listen("5", parent, -1);
    listen("3", parent, 99);
    listen("2", scene);
    listen("6", scene, -1);
    events().addListener(recorder("0"), -1);
    listen("hidden", scene, 5)->node()->setVisible(false);
    session.press(kSomewhere);
    EXPECT_EQ(heard, "0v1v2v3v4v5v6v7v");
}

TEST_F(Events, OnlyAClaimedTouchIsSwallowedOrFollowed) {
    listen("back", scene);
    listen("middle", scene)->swallows = true;
    TouchListener* const front = listen("front", scene);
    front->swallows = true;
    // Declining the touch makes `swallows` irrelevant, so the touch goes on to "middle", which
    // claims it and keeps it from "back".
    front->onBegan = [](const Touch&) { return false; };
    session.drag(kSomewhere, {0, 0}, 1);
    EXPECT_EQ(heard, "middlevmiddle>middle^");
}

TEST_F(Events, AnAncestorMayWatchASwallowedTouchAndCaptureIt) {
    listen("stranger", scene)->watchesDescendants = true;
    TouchListener* const list = listen("list", scene);
    list->watchesDescendants = true;
    // Capturing on the first move cancels the item, so the second move and the end go to the list
    // alone. This handler replaces the recorder's, hence no "list>".
    list->onMoved = [&](const Touch& touch) { events().captureTouch(touch, list); };
    listen("item", *list->node())->swallows = true;
    session.drag(kSomewhere, {0, 0}, 2);
    EXPECT_EQ(heard, "itemvlistvitem>itemxlist^");
}

TEST_F(Events, AButtonMayRemoveItsOwnDialogAndRebindItself) {
    Node* const dialog = session.add(Node::create());
    listen("behind", *dialog);
    TouchListener* const button = listen("button", *dialog);
    // `text` is read after the handler has cleared itself, so the running function must stay alive
    // until it returns. The "2" shows that the removed dialog still has both children at that
    // point, and "behind" is then cancelled.
    button->onEnded = [&, text = std::string(100, 'a')](const Touch&) {
        button->onEnded = nullptr;
        dialog->removeFromParent();
        director().replaceScene(Scene::create());
        heard += text.substr(0, 3) + std::to_string(dialog->children().size());
    };
    session.tap(kSomewhere);
    EXPECT_EQ(takeHeard(), "buttonvbehindvaaa2behindx");
    session.tap(kSomewhere);
    EXPECT_EQ(heard, "");
}

TEST_F(Events, ListenersAddedOrRemovedByAHandlerMissTheRestOfTheTouch) {
    TouchListener* const back = listen("back", scene);
    TouchListener* const guide = recorder("guide");
    // Runs first, owing to its negative priority. Having removed itself, the guide hears no end
    // although it claimed the touch.
    guide->onBegan = [&](const Touch&) {
        guide->remove();
        back->remove();
        listen("new", scene);
        return true;
    };
    events().addListener(guide, -1);
    session.tap(kSomewhere);
    EXPECT_EQ(takeHeard(), "");
    session.tap(kSomewhere);
    EXPECT_EQ(takeHeard(), "newvnew^");
}

TEST_F(Events, ATouchOutlivesAFreedClaimantAndIsCancelledByTheBackground) {
    listen("a", scene);
    Node* const doomed = listen("b", scene)->node();
    session.press(kSomewhere);
    // The freed "b" gets no cancel, while "a" goes on following the touch. After the cancel, the
    // release is not heard.
    doomed->removeFromParent();
    session.step();
    session.moveTo({0, 0});
    session.background();
    session.release({0, 0});
    EXPECT_EQ(heard, "bvava>ax");
}

TEST_F(Events, KeysReachOnlyTheRunningScene) {
    scene.addListener(KeyListener::create([&](Key) { heard += "home"; }));
    Scene* const map = Scene::create();
    map->addListener(KeyListener::create([&](Key) {
        heard += "map";
        // The scene below must not hear the same key press that uncovers it.
        director().popScene();
    }));
    director().pushScene(map);
    session.step();
    session.key(Key::Back);
    EXPECT_EQ(takeHeard(), "map");
    session.key(Key::Back);
    EXPECT_EQ(takeHeard(), "home");
}

TEST_F(Events, ATextFocusTakesTheKeysUntilBackEndsIt) {
    scene.addListener(KeyListener::create([&](Key key) { heard += std::to_string(int(key)); }));
    TextListener* const field = TextListener::create();
    field->onText = [&](std::string_view text) { heard += text; };
    field->onBackspace = [&] { heard += "<"; };
    field->onFocusLost = [&] { heard += "."; };
    scene.addListener(field);
    events().setTextFocus(field);

    // In the first round the field takes everything, including the Back that ends its focus. In
    // the second the text goes nowhere, and both keys reach the key listener as 7 and 6.
    for (int round = 0; round < 2; ++round) {
        session.type("é");
        session.key(Key::Backspace);
        session.key(Key::Back);
    }
    EXPECT_EQ(heard, "é<.76");
}

TEST_F(Events, CustomEventsGoByNameAndListenersMayBeRemovedMeanwhile) {
    events().addCustomListener("other", [&] { heard += "o"; });
    events().addCustomListener("refresh", [&] {
        heard += "a";
        // Removes this listener and the one after it, so "b" is skipped in the delivery under way,
        // yet the nested post still works.
        events().removeCustomListeners("refresh");
        events().post("other");
    });
    events().addCustomListener("refresh", [&] { heard += "b"; });
    events().post("refresh");
    events().post("refresh");
    EXPECT_EQ(heard, "ao");
}

}  // namespace
