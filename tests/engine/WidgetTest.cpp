/*
 * Drives widgets with simulated touches, keys, wheel turns and time, and checks them by counted
 * clicks, their state and single pixels. `Widgets` offers a button in the middle of the screen
 * that adds to `clicks`, and `Scrolling` puts the same button into a scroll view. Gestures go
 * through the session, which must then run for a while before a glide or a wheel turn has come to
 * rest.
 */
#include "SampleTest.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle(240, 400);

class Widgets : public SampleTest {
protected:
    /// 100 x 100 in the middle of the screen.
    Button* addButton(const Button::Pictures& pictures = {loadPicture("red.png")}) {
        Button* button = addAt(Button::create(pictures), kMiddle);
        button->setContentSize({100, 100});
        button->setOnClick([this] { ++clicks; });
        return button;
    }

    Panel* addBackdrop() {
        Panel* panel = session.add(Panel::create({0, 0, 0, 128}));
        panel->setContentSize({480, 800});
        return panel;
    }

    int clicks = 0;
};

TEST_F(Widgets, AClickIsAPressAndAReleaseOnAnEnabledButtonThatShows) {
    Button* button = addButton();
    session.tap(button);
    EXPECT_EQ(clicks, 1);

    // The first drag leaves the button and the second arrives from outside: press and release must
    // both be on it.
    session.drag(kMiddle, {0, 0});
    session.drag({0, 0}, kMiddle);
    // Each case spoils a press that is already under way. In the last one the game goes to the
    // background and returns, so the button is as usable as before, and yet the press no longer
    // counts.
    for (const auto& spoil : {std::function([&] { button->setEnabled(false); }),
                              std::function([&] { button->setVisible(false); }),
                              std::function([&] { session.background(), session.foreground(); })}) {
        session.press(kMiddle);
        spoil();
        session.release(kMiddle);
        button->setEnabled(true);
        button->setVisible(true);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Widgets, OnlyATouchableEnabledWidgetCoversThoseBehindIt) {
    addButton();
    // The panel is added last and so lies in front, but touches pass through it until it is made
    // touchable.
    Panel* backdrop = addBackdrop();
    session.tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    backdrop->makeTouchable();
    session.tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    backdrop->setEnabled(false);
    session.tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, TwoFingersOnAButtonClickOnce) {
    addButton();
    // Goes straight to the dispatcher in order to number the fingers. They leave in the opposite
    // order, and the two presses and releases make one click.
    for (const int finger : {1, 2}) events().touchBegan(finger, kMiddle);
    for (const int finger : {2, 1}) events().touchEnded(finger, kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonMayRemoveItsDialogAndRebindItself) {
    Node* dialog = session.add(Node::create());
    Button* button = addButton();
    // Moves the button out of the parent that `addAt` gave it, so removing the dialog takes the
    // button along.
    dialog->addChild(button);
    std::string said;
    // The handler replaces itself and removes its button while it runs, then still uses both
    // `word` and `button`, so both must last until it returns. A hundred characters are too many
    // for a string to hold inside itself, so `word` has memory of its own that would be gone with
    // the handler.
    button->setOnClick([=, &said, word = std::string(100, 'x')] {
        button->setOnClick({});
        dialog->removeFromParent();
        said = word + button->name();
    });

    session.tap(kMiddle);
    session.tap(kMiddle);
    EXPECT_EQ(said.size(), 100u);
    EXPECT_TRUE(session.scene().children().empty());
}

TEST_F(Widgets, AButtonLooksPressedAndDisabled) {
    Button* button =
        addButton({loadPicture("red.png"), loadPicture("green.png"), loadPicture("blue.png")});
    // The button reaches 50 from its middle, so this point is just inside. It turns black during a
    // press because the button is then drawn smaller, by more than 3 percent.
    const Vec2 edge = kMiddle + Vec2(48.5, 0);
    EXPECT_EQ(session.pixel(edge), kRed);

    session.press(kMiddle);
    EXPECT_EQ(session.pixel(kMiddle), kGreen);
    EXPECT_EQ(session.pixel(edge), kBlack);
    session.moveTo({0, 0});
    EXPECT_EQ(session.pixel(kMiddle), kRed);

    button->setEnabled(false);
    EXPECT_EQ(session.pixel(kMiddle), kBlue);
    // This second button has only the red picture and lies in front. Without a picture for the
    // disabled state, its usual one is drawn greyed.
    addButton()->setEnabled(false);
    EXPECT_EQ(session.pixel(kMiddle), kRed * kGrey);
}

TEST_F(Widgets, NineSliceBordersKeepTheirThickness) {
    ImageView* image =
        addAt(ImageView::create(loadPicture("framed.png"), {4, 8, 8, 8}), {100, 100});
    image->setAnchor({0, 0});
    // The image now covers 100 to 400 across and 100 to 300 upwards. The border points lie 2 or 5
    // units inside an edge, the inner ones 14 or 18.
    image->setContentSize({300, 200});

    for (const Vec2 border : {Vec2(102, 200), Vec2(395, 200), Vec2(250, 105), Vec2(250, 295)}) {
        EXPECT_EQ(session.pixel(border), kRed);
    }
    for (const Vec2 inside : {Vec2(114, 118), Vec2(382, 282)})
        EXPECT_EQ(session.pixel(inside), kGreen);
}

TEST_F(Widgets, ALoadingBarIsCutOffAtItsPercentage) {
    LoadingBar* bar = addAt(LoadingBar::create(loadPicture("strip.png")), {130, 100});
    // Half of a bar centred on 130 ends at 130, so 127 is still drawn and 132 is not.
    bar->setPercent(50);
    EXPECT_EQ(session.pixel({127, 100}), kGreen);
    EXPECT_EQ(session.pixel({132, 100}), kBlack);

    // Values above 100 are cut down to 100.
    bar->setPercent(110);
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_EQ(session.pixel({158, 100}), kBlue);
}

TEST_F(Widgets, AMenuItemShowsItsStateAndIsSwitchedOffWithItsMenu) {
    Menu* menu = addAt(Menu::create(), kMiddle);
    MenuItem* item =
        MenuItem::createFromFiles("red.png", "green.png", "blue.png", [&] { ++clicks; });
    menu->addChild(item);
    session.press(kMiddle);
    EXPECT_EQ(session.pixel(kMiddle), kGreen);
    session.release(kMiddle);

    menu->setEnabled(false);
    session.tap(kMiddle);
    // The menu's switch leaves the item's own state and picture alone, and only keeps touches from
    // it.
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(session.pixel(kMiddle), kRed);

    menu->setEnabled(true);
    item->setEnabled(false);
    session.tap(kMiddle);
    EXPECT_EQ(session.pixel(kMiddle), kBlue);
    // The one click is from the press and release at the start; neither tap on a switched-off item
    // adds to it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ATextFieldTakesWholeCharactersWhileItHasTheFocus) {
    TextField* field = addAt(TextField::create({200, 100}, "", 24, kWhite), kMiddle);
    field->setMaxLength(4);
    session.type("no");
    session.tap(field);
    // The limit counts characters, not bytes: the four that fit take 1, 2, 3 and 4 bytes in UTF-8,
    // and z would be the fifth.
    session.type("aé糖🍒z");
    EXPECT_EQ(field->text(), "aé糖🍒");

    // Each Backspace removes a whole character, here 4 bytes and then 3. Back gives up the focus,
    // so what is typed after it is lost.
    session.key(Key::Backspace);
    session.key(Key::Backspace);
    session.key(Key::Back);
    session.type("no");
    EXPECT_EQ(field->text(), "aé");
}

/// A screen-high view on 3000 units, scrolled to the bottom, with a button in the middle.
class Scrolling : public Widgets {
protected:
    Scrolling() {
        view = session.add(ScrollView::create({480, 800}, 3000));
        // At 0 the bottom of the contents shows, and at 800 - 3000 = -2200 the top, so the offset
        // falls as the view moves up.
        view->innerContainer()->setPosition(0, 0);
        view->addChild(addButton());
    }

    float offset() const { return view->innerContainer()->position().y; }

    ScrollView* view;
};

TEST_F(Scrolling, ADragFromAButtonScrollsAndAShakyTapClicks) {
    // The finger strays by about 3.6 units, which is still a tap.
    session.drag(kMiddle, kMiddle + Vec2(2, -3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(offset(), 0);

    session.press(kMiddle);
    session.moveTo(kMiddle - Vec2(0, 100));
    // The finger rests before it lifts, so no fling follows and the offset stays at the 100 units
    // dragged.
    session.run(0.5);
    session.release(kMiddle - Vec2(0, 100));
    session.run(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(offset(), -100, 0.5);
}

TEST_F(Scrolling, AFlingGlidesOnAndStopsAtTheEnd) {
    session.drag({50, 700}, {50, 600}, 6);
    session.run(3);
    const float glided = offset();
    // The finger moved only 100 units, so the rest is the glide.
    EXPECT_LT(glided, -200);
    session.run(1);
    EXPECT_EQ(offset(), glided);

    session.drag({50, 790}, {50, 10}, 3);
    session.run(3);
    EXPECT_EQ(offset(), 800 - 3000);
}

TEST_F(Scrolling, ANotchOfTheWheelScrollsAQuarterOfTheViewUnlessABackdropCoversIt) {
    session.wheel(kMiddle, 1);
    session.run(2);
    // A quarter of 800 is 200. The ten steps of 0.1 below make one more notch, and so -400.
    EXPECT_NEAR(offset(), -200, 5);
    // A touchpad turns it in small steps.
    for (int step = 0; step < 10; ++step) session.wheel(kMiddle, 0.1f);
    session.run(2);
    const float scrolled = offset();
    EXPECT_NEAR(scrolled, -400, 5);

    addBackdrop()->makeTouchable();
    session.wheel(kMiddle, 1);
    session.drag({50, 700}, {50, 600});
    session.run(1);
    EXPECT_EQ(offset(), scrolled);
}

TEST_F(Scrolling, WhatLiesOutsideTheViewIsNeitherDrawnNorTouched) {
    // The view now ends at 400, while the button reaches from 350 to 450: its part above 400 must
    // neither show nor take a tap.
    view->setContentSize({480, 400});
    view->innerContainer()->setPosition(0, 0);
    EXPECT_EQ(session.pixel({240, 390}), kRed);
    EXPECT_EQ(session.pixel({240, 410}), kBlack);
    session.tap({240, 410});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
