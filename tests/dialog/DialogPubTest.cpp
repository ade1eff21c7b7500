/*
 * Opens dialogs on a bare stage, closes them by button, by call or along with their scene, and
 * checks the global count of open dialogs and what the listener is told. The stage clears old
 * reports when it opens a dialog and lets the opening play, so a test sees only what its own
 * closing brings about. One shared check runs over nine dialogs at two screen sizes, and the other
 * tests try closings that are early, repeated or forced.
 */
#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogDiscount.h"
#include "dialog/DialogHelp.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogSetting.h"
#include "dialog/DialogStarGift.h"
#include "dialog/DialogTiger.h"

namespace {

// An animated dialog stays visible for a while after the press; the other kind is gone with the
// press itself.
enum class Closing { Animated, AtOnce };

// Opens one dialog, closes it and expects exactly one report. On a little screen there is no
// dimming, and even an animated dialog goes at once.
template <class Dialog>
void expectCloses(DialogStage& game, Closing closing, DialogAction action) {
    SCOPED_TRACE(typeid(Dialog).name());
    DialogPub* const dialog = game.open<Dialog>();
    EXPECT_EQ(g->pub_dialog_count, 1);
    EXPECT_EQ(game.shows("sprite_dialog_back"), !g->is_little_screen());

    game.tapNamed("button_close");
    // The count drops with the press, not when the closing has played out.
    EXPECT_EQ(g->pub_dialog_count, 0);
    const bool lingers = closing == Closing::Animated && !g->is_little_screen();
    EXPECT_EQ(game.shows("button_close"), lingers);
    // Presses the button again while the dialog is still leaving; this must add no second report.
    // The wait inside also lets the closing finish.
    if (lingers) game.choose("button_close");

    EXPECT_TRUE(game.isBare());
    // Only buy_close hands over the dialog; the other actions come with null. By now the dialog
    // has left the screen, so its pointer is compared and never followed.
    DialogPub* const passed = action == DialogAction::buy_close ? dialog : nullptr;
    EXPECT_EQ(game.reports, (DialogStage::Reports{{passed, action}}));
}

}  // namespace

TEST(Dialogs, EachReportsItsClosingOnceAndAnimatesItUnlessTheScreenIsLittle) {
    using enum DialogAction;
    for (const engine::Size size : {engine::Size{480, 800}, kLittleScreen}) {
        DialogStage game({.size = size});
        expectCloses<DialogSetting>(game, Closing::Animated, map_dialog_exit);
        expectCloses<DialogHelp>(game, Closing::Animated, map_dialog_exit);
        expectCloses<DialogRate>(game, Closing::Animated, rate_close);
        expectCloses<DialogDailyTask>(game, Closing::Animated, map_dialog_exit);
        expectCloses<DialogStarGift>(game, Closing::Animated, map_dialog_exit);
        expectCloses<DialogBuyCoin1>(game, Closing::Animated, buy_close);
        expectCloses<DialogDiscount>(game, Closing::Animated, buy_close);
        expectCloses<DialogBuyLife>(game, Closing::AtOnce, buy_close);
        expectCloses<DialogTiger>(game, Closing::AtOnce, map_dialog_exit);
    }
}

TEST(Dialogs, OneCanBeClosedWhileItStillOpens) {
    DialogStage game;
    // Made directly, because the stage's own open() would wait until the opening is over.
    DialogRate::make(game.screen, 999, nullptr);
    game.run(0.2);
    game.choose("button_close");
    EXPECT_TRUE(game.isBare());
}

TEST(Dialogs, EachIsCountedDownOnceHoweverItGoes) {
    DialogStage game;
    // The help button inside the settings opens a second dialog on top, which makes the count 2.
    const auto openTwo = [&] {
        DialogPub* const settings = game.open<DialogSetting>();
        game.choose("button_help");
        EXPECT_EQ(g->pub_dialog_count, 2);
        return settings;
    };

    DialogPub* const settings = openTwo();
    // Closing twice must count the settings once. With the help dialog on top going as well, 2
    // falls to 0; a double count would give -1.
    settings->of_close_dialog();
    settings->of_close_dialog();
    game.run(0.4);
    EXPECT_EQ(g->pub_dialog_count, 0) << "with the dialog under it";

    openTwo();
    // Only taps, so the upper dialog is counted down but still on its way out when the scene is
    // replaced. The settings are then the only one left to count, from 1 to 0.
    game.tapNamed("button_close");
    EXPECT_EQ(g->pub_dialog_count, 1);
    game.show(engine::Scene::create());
    game.run(0.1);
    EXPECT_EQ(g->pub_dialog_count, 0) << "with its scene";
}

TEST(Dialogs, ACountBelowZeroIsRaisedByTheNextToOpen) {
    DialogStage game;
    // Adding one to -3 would give -2, so opening has to lift the count to zero first.
    g->pub_dialog_count = -3;
    game.open<DialogRate>();
    EXPECT_EQ(g->pub_dialog_count, 1);
}
