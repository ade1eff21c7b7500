/*
 * Opens the gift, shop, quit and about windows in a loaded game, taps their buttons by name and
 * checks what reaches the save, the listeners and the analytics. Most tests take a snapshot of the
 * saved goods, act, and compare the difference with an expected list. Such a list holds coins,
 * lives and then five boosters in the order hammer, exchange, reset, cross, same. Time moves only
 * when a test runs the session, so two taps in a row fall within a window's closing.
 */
#include <gtest/gtest.h>

#include "Common/Data/CfgGeneral.h"
#include "Common/Data/UserDataKv.h"
#include "Common/Node/NodeTraversal.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/UiAbout.h"
#include "dialog/UiGiftCheap.h"
#include "dialog/UiGiftPlay.h"
#include "dialog/UiGiftProp.h"
#include "dialog/UiGiftResurgence.h"
#include "dialog/UiGiftSale.h"
#include "dialog/UiGiftShop.h"
#include "dialog/UiGiftVip.h"
#include "dialog/UiPropShop.h"
#include "dialog/UiQuit.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "harness/GameSession.h"
#include "model/progress/CandyManager.h"
#include "support/AnalyticsCapture.h"
#include "support/SavedGoods.h"

using engine::Node;

namespace {

// Loads the store anew at each call, so a flag that was set but not saved does not count. Whatever
// is not exactly "true" reads as false.
bool savedFlag(const std::string& flag) {
    UserDataKv saved;
    saved.Load();
    return saved.GetString(flag) == "true";
}

class Windows : public testing::Test {
protected:
    Windows() {
        game.loadGame();
        game.scene();
    }

    // Shows the window and lets half a second pass before its root is handed out, so the taps that
    // follow come after that time.
    template <class Window>
    Node* open() {
        Node* const root = UiBaseWindow::CreateAndShow<Window>()->GetRoot();
        game.run(0.5);
        return root;
    }

    // Searches below the panel, because each panel of the shop has a button of the same name,
    // btnBuy.
    engine::Button* shopButton(const char* panel) {
        return NodeFind::Require<engine::Button>(game.find(panel), "btnBuy");
    }

    // Tests that need a second tap before time passes call tapNamed themselves instead.
    void press(const char* name) {
        game.tapNamed(name);
        game.run(0.8);
    }

    // Saves at once, so that a snapshot taken next starts from the new amount.
    static void setCoins(int coins) {
        g->pub_magic->pub_money1 = coins;
        g->pub_magic->of_save();
    }

    GameSession game;
};

}  // namespace

TEST_F(Windows, EachGrantsWhatItShowsOnceAndTellsTheOtherScreens) {
    std::string posted;
    for (const std::string event : {"UiWorldMap", "UiShop", "Prop"}) {
        // The event's name is captured by value, since the loop variable is gone by the time the
        // listener is called.
        engine::events().addCustomListener("Refresh" + event,
                                           [&, event] { posted += event + " "; });
    }
    const auto take = [&](Node* window, const Goods& goods, const char* flag, const char* events) {
        SCOPED_TRACE(flag);
        expectShown(window, goods);
        const Goods before = savedGoods();
        // Cleared after the window has opened, so that only what the purchase posts is compared.
        posted.clear();
        game.tapNamed("btnBuy");
        // The second tap comes with no time in between and must add neither goods nor events.
        game.tapNamed("btnBuy");
        game.run(0.5);
        EXPECT_EQ(gainedSince(before), goods);
        EXPECT_EQ(savedFlag(flag), *flag != '\0');
        EXPECT_EQ(posted, events);
        EXPECT_FALSE(game.shows("btnBuy"));
    };
    // Reads as 200 coins, no lives and two of each booster. The events are compared as one string,
    // so their order and the space after each name count too.
    take(open<UiGiftSale>(), {200, 0, 2, 2, 2, 2, 2}, "GiftSaleConsumed", "UiWorldMap Prop ");
    take(open<UiGiftVip>(), {500, 35}, "GiftVipConsumed", "UiWorldMap UiShop ");
    take(open<UiGiftProp>(), {0, 0, 2, 3, 0, 4, 5}, "GiftPropConsumed", "UiWorldMap ");
    take(open<UiGiftPlay>(), {60, 20}, "GiftPlayConsumed", "UiWorldMap ");
    take(open<UiGiftResurgence>(), {90, 0, 2, 1}, "", "UiWorldMap ");
    take(open<UiGiftCheap>(), {50, 10}, "GiftCheapConsumed", "UiWorldMap UiShop ");
}

TEST_F(Windows, AGiftThatIsDeclinedGrantsNothingEvenWhileItCloses) {
    const Goods before = savedGoods();
    open<UiGiftVip>();
    game.tapNamed("button_close");
    // No time has passed since the tap on the close button, so this one reaches for a window that
    // is still going away.
    press("btnBuy");
    EXPECT_EQ(gainedSince(before), Goods{});
    EXPECT_FALSE(savedFlag("GiftVipConsumed") || game.shows("btnBuy"));
}

TEST_F(Windows, TheSaleComesFromLevelSixteenAndSixLevelsApartInItsEditionOnly) {
    const auto comesAt = [&](int level) {
        g->pub_level = level;
        PopupUiGiftSale();
        game.run(0.6);
        const bool came = game.shows("btnBuy");
        // Empties the scene, or a window left from this call would be found by the next one.
        game.scene().removeAllChildren();
        return came;
    };
    CfgGeneral::GetInstance()->PackageType = "";
    EXPECT_FALSE(comesAt(16));

    CfgGeneral::GetInstance()->PackageType = "Channel";
    // The order matters, because an answer depends on the level at which the window last came.
    // After 16 it stays away at 21, five levels on, and comes again at 22, six levels on.
    const std::pair<int, bool> levels[] = {
        {15, false}, {16, true}, {16, false}, {21, false}, {22, true}};
    for (const auto& [level, comes] : levels) EXPECT_EQ(comesAt(level), comes) << level;
}

TEST_F(Windows, TheShopStaysOpenAndGivesTwoOfItsPacksOnlyOnce) {
    open<UiGiftShop>();
    // The last value says whether the pack can be bought again. The panels' names differ from
    // those of the windows: gift_shop_novice holds the goods of UiGiftProp, and gift_shop_prop
    // those of UiGiftResurgence.
    const std::tuple<const char*, Goods, bool> packs[] = {
        {"gift_shop_novice", {0, 0, 2, 3, 0, 4, 5}, true},
        {"gift_shop_vip", {500, 35}, false},
        {"gift_shop_cheap", {50, 10}, false},
        {"gift_shop_prop", {90, 0, 2, 1}, true},
        {"gift_shop_play", {60, 20}, true},
    };
    for (const auto& [panel, goods, again] : packs) {
        SCOPED_TRACE(panel);
        expectShown(game.find(panel), goods);
        // Buys twice in a row: the first tap gives the goods, the second gives them again or
        // nothing at all.
        for (const Goods& expected : {goods, again ? goods : Goods{}}) {
            const Goods before = savedGoods();
            game.tap(shopButton(panel));
            EXPECT_EQ(gainedSince(before), expected);
        }
        EXPECT_EQ(NodeFind::Require(shopButton(panel), "txt2")->isVisible(), !again);
    }
    EXPECT_TRUE(savedFlag("GiftVipConsumed") && savedFlag("GiftCheapConsumed"));
    // The packs that can be bought again leave the flags of the matching windows unset.
    EXPECT_FALSE(savedFlag("GiftPropConsumed") || savedFlag("GiftPlayConsumed"));
}

TEST_F(Windows, TheShopHearsOfGiftsTakenElsewhereOnlyWhileItIsShown) {
    open<UiGiftShop>();
    // The references keep both buttons alive when the scene is replaced below, so that their state
    // can still be read.
    const engine::Ref vip = shopButton("gift_shop_vip");
    const engine::Ref cheap = shopButton("gift_shop_cheap");
    open<UiGiftVip>();
    game.tapNamed("btnBuy");
    EXPECT_FALSE(vip->isEnabled());

    game.show(engine::Scene::create());
    open<UiGiftCheap>();
    game.tapNamed("btnBuy");
    EXPECT_TRUE(savedFlag("GiftCheapConsumed"));
    EXPECT_TRUE(cheap->isEnabled());
}

TEST_F(Windows, TheBoosterShopSellsThreeAtADiscountOncePerQuestion) {
    open<UiPropShop>();
    // Three cost a fifth less than three single ones: 3 x 40 = 120 becomes 96. The report still
    // gives the undiscounted price of one.
    const std::tuple<const char*, Goods, const char*> shelves[] = {
        {"Button_12", {-96, 0, 0, 0, 0, 0, 3}, "buy(same, 3, 40)"},
        {"Button_12_0", {-84, 0, 0, 0, 0, 3, 0}, "buy(cross, 3, 35)"},
        {"Button_12_0_0", {-84, 0, 0, 0, 3, 0, 0}, "buy(reset, 3, 35)"},
        {"Button_12_0_0_0", {-72, 0, 0, 3, 0, 0, 0}, "buy(exchange, 3, 30)"},
        {"Button_12_0_0_0_0", {-72, 0, 3, 0, 0, 0, 0}, "buy(hammer, 3, 30)"},
    };
    for (const auto& [button, change, report] : shelves) {
        SCOPED_TRACE(button);
        const AnalyticsCapture analytics;
        // Exactly the price, so a purchase that took any more could not be paid for.
        setCoins(-change[0]);
        const Goods before = savedGoods();
        press(button);
        EXPECT_FALSE(game.shows("continue"));
        press("btn_buy");
        EXPECT_FALSE(game.shows("btn_buy"));
        press("continue");
        EXPECT_EQ(gainedSince(before), change);
        EXPECT_EQ(analytics.calls(), std::vector<std::string>{report});
    }
    game.tapNamed("button_close");
    EXPECT_FALSE(game.shows("Button_12"));
}

TEST_F(Windows, TheBoosterShopSaysWhatIsMissingAlsoWhenTheCoinsGoAfterTheQuestion) {
    open<UiPropShop>();
    // One coin below the 72 that three hammers cost, so the text names 1 as missing.
    setCoins(71);
    press("Button_12_0_0_0_0");
    EXPECT_EQ(game.textOf("Text_1_0_0_0_0_0"), "1");
    press("button_close");

    setCoins(72);
    press("Button_12_0_0_0_0");
    // The coins drop after the question was opened with enough of them. The price must be checked
    // again on buying, and 72 - 10 = 62 are missing.
    setCoins(10);
    const Goods before = savedGoods();
    press("btn_buy");
    EXPECT_EQ(gainedSince(before), Goods{});
    EXPECT_EQ(game.textOf("Text_1_0_0_0_0_0"), "62");

    press("Button_20");
    EXPECT_TRUE(game.find<DialogBuyCoin1>());
    EXPECT_FALSE(game.shows("Button_20"));
}

TEST_F(Windows, QuittingNeedsItsConfirmation) {
    open<UiQuit>();
    game.tapNamed("btnCancel");
    game.run(0.5);
    EXPECT_FALSE(game.shows("btnOK") || engine::director().isEnding());

    const AnalyticsCapture analytics;
    open<UiQuit>();
    game.tapNamed("btnOK");
    EXPECT_EQ(analytics.calls(), std::vector<std::string>{"end()"});
    EXPECT_TRUE(engine::director().isEnding());
}

TEST_F(Windows, AboutShowsTheEditionLineOnlyForThatEdition) {
    // The lower-case "qz" shows that the comparison minds the case.
    for (const std::string mode : {"QZ", "qz", ""}) {
        CfgGeneral::GetInstance()->UiAboutDisplayMode = mode;
        open<UiAbout>();
        EXPECT_EQ(game.shows("QZ"), mode == "QZ");
        game.tapNamed("btnOK");
        game.run(0.5);
        EXPECT_FALSE(game.shows("btnOK"));
    }
}

// Stands outside the fixture because it needs a session with a screen of its own size.
TEST(WindowsOnALittleScreen, KeepTheirCloseButtonsWithinReach) {
    GameSession game({.size = {240, 320}});
    game.loadGame();
    game.scene();
    // Waits a second for the window to settle, then takes the button's centre from its own
    // coordinates into the world's. The centre alone has to lie on the screen.
    const auto expectCloseButtonOnScreen = [&] {
        game.run(1);
        const Node* const button = game.find("button_close");
        const engine::Rect screen{{}, engine::director().visibleSize()};
        EXPECT_TRUE(screen.contains(button->toWorld(button->contentSize().center())));
    };
    UiBaseWindow::CreateAndShow<UiPropShop>();
    expectCloseButtonOnScreen();
    game.tapNamed("Button_12_0_0");
    expectCloseButtonOnScreen();
}
