/*
 * Opens windows of the plain, animated and popup kinds over one layout and follows them from
 * showing to closing. The fixture loads the game and a sound log, and open() shows a window and
 * runs a second so that its opening is over. The tests then tap the close button by name and look
 * at the scene, the sounds and the count of living windows, since the kinds differ in when the
 * window and its root go.
 */
#include <gtest/gtest.h>

#include "Common/Window/UiBaseAnimatedShow.h"
#include "Common/Window/UiBasePopup.h"
#include "engine/ui/Panel.h"
#include "harness/GameSession.h"
#include "support/SoundLog.h"

namespace {

/// A window of the given kind over the quit window's layout.
template <class Base>
class Sample : public Base {
public:
    // Each Base makes its own class, so each kind of window has its own count.
    static inline int alive = 0;

    Sample() {
        ++alive;
        // The members come from a base that depends on the template parameter, so they are found
        // only through this.
        this->m_CsbPath = "orvelane/cs/common/quit/quit.csb";
        this->m_CloseButtonName = "button_close";
    }
    ~Sample() override { --alive; }
};

class Window : public testing::Test {
protected:
    Window() {
        game.loadGame();
        game.scene();
    }

    template <class Base>
    UiBaseWindow* open() {
        UiBaseWindow* const window = UiBaseWindow::CreateAndShow<Sample<Base>>();
        game.run(1);
        return window;
    }

    GameSession game;
    SoundLog sounds;
};

}  // namespace

TEST_F(Window, EachOpensInTheMiddleAboveEverythingElse) {
    // An empty scene gives this very low value, yet the first window is placed at 1.
    EXPECT_EQ(UiBaseWindow::GetCurrentSceneMaxLocalZOrder(), -999999);
    const engine::Node* const first = open<UiBaseAnimatedShow>()->GetRoot();
    const engine::Node* const second = open<UiBaseAnimatedShow>()->GetRoot();

    EXPECT_EQ(first->zOrder(), 1);
    EXPECT_EQ(second->zOrder(), 2);
    EXPECT_EQ(second->position(), engine::Vec2(240, 400));
}

TEST_F(Window, AnAnimatedOneLeavesAfterItsClosingFramesAndStaysRegistered) {
    UiBaseWindow* const window = open<UiBaseAnimatedShow>();
    game.tapNamed("button_close");
    // The second tap falls into the closing animation and must not start another one; the sound is
    // counted once below.
    game.tapNamed("button_close");
    EXPECT_EQ(game.scene().children().size(), 1u);

    game.run(1);
    EXPECT_TRUE(game.scene().children().empty());
    EXPECT_EQ(sounds.count("ClosePage"), 1);
    EXPECT_EQ(window->GetRoot(), nullptr);
    // The root is gone but the window object is not: it stays in the set of instances.
    EXPECT_TRUE(UiBaseWindow::m_Instances.contains(window));
}

TEST_F(Window, APlainOneIsRemovedAndDestroyedWholeByItsOwnButton) {
    UiBaseWindow* const window = open<UiBaseWindow>();
    UiBaseWindow::SetMaxZOrderInCurrentScene(window->GetRoot());
    window->SetOpacityModifyRGB(false);
    EXPECT_FALSE(game.find("button_close")->opacityModifiesColor());

    game.tapNamed("button_close");
    EXPECT_TRUE(game.scene().children().empty());
    EXPECT_EQ(Sample<UiBaseWindow>::alive, 0);
}

TEST_F(Window, APopupBouncesInAndAnswersNoButtonWhileItPopsOut) {
    // The reference keeps the root alive, because the window object is destroyed as soon as
    // closing begins while its root is still popping out.
    const engine::Ref root = UiBaseWindow::CreateAndShow<Sample<UiBasePopup>>()->GetRoot();
    EXPECT_FLOAT_EQ(root->scale(), 0.6f);
    // The scale overshoots to 1.1 after 0.2 seconds before it settles.
    game.run(0.2);
    EXPECT_NEAR(root->scale(), 1.1f, 0.001f);
    game.run(0.2);
    EXPECT_EQ(root->opacity(), 255);

    game.tapNamed("button_close");
    EXPECT_EQ(Sample<UiBasePopup>::alive, 0);
    game.tapNamed("button_close");
    EXPECT_NE(root->parent(), nullptr);
    game.run(0.3);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(sounds.count("ClosePage"), 1);
}

TEST_F(Window, APopupLeavesItsOtherWidgetsAnsweringWhileItPopsOut) {
    UiBaseWindow* const window = open<UiBasePopup>();
    engine::Panel* const pad = engine::Panel::create();
    pad->setName("pad");
    pad->setContentSize({40, 40});
    int taps = 0;
    pad->setOnClick([&] { ++taps; });
    window->GetRoot()->addChild(pad, 100);

    game.tapNamed("button_close");
    // The window object may be gone by now, but the pad belongs to the root, which is still in the
    // scene and takes taps.
    game.tapNamed("pad");
    EXPECT_EQ(taps, 1);
}

TEST_F(Window, WithoutItsLayoutItDoesNothing) {
    // Used without Sample, the window has no layout path set. That costs one asset error, and
    // closing it must cope with having no root.
    UiBaseWindow* const window = UiBaseWindow::CreateAndShow<UiBaseAnimatedShow>();
    window->OnClickClose();

    EXPECT_EQ(game.takeAssetErrors(), 1);
    EXPECT_TRUE(game.scene().children().empty());
}
