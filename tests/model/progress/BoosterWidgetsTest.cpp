/*
 * Checks that a booster's widgets follow its stock, its armed flag and the level's permission, and
 * that setting up the next level releases them. The fixture hangs nodes on a new wallet's hammer,
 * and shown refreshes them and puts what is visible into one line.
 */
#include <gtest/gtest.h>

#include "engine/ui/MenuItem.h"
#include "model/progress/CandyMagic.h"

namespace {

struct PlainLabel : engine::Label {
    void layOut() override {}
};

/// The hammer of a new player, on a booster bar that nothing else holds.
class BoosterWidgets : public testing::Test {
protected:
    BoosterWidgets() {
        wallet.of_set_level_config("");
        hammer.button_gaming = engine::MenuItem::create(engine::Node::create(), {}, {}, {});
        hammer.label_number = engine::make<PlainLabel>();
        hammer.node_number_frame = engine::Node::create();
        hammer.node_add = engine::Node::create();
        hammer.node_doing = engine::Node::create();
        // Collecting here matters for the reference count that the last test takes.
        engine::RefCounted::collect();
    }

    std::string shown() {
        hammer.of_set_gaming_state();
        std::string text = hammer.button_gaming->isEnabled() ? "enabled" : "disabled";
        if (hammer.label_number->isVisible()) text += " " + hammer.label_number->text();
        if (hammer.node_number_frame->isVisible()) text += " frame";
        if (hammer.node_add->isVisible()) text += " badge";
        if (hammer.node_doing->isVisible()) text += " armed";
        return text;
    }

    CandyMagic wallet;
    CandyMagicOne& hammer = wallet.of_get_magic("hammer");
};

}  // namespace

TEST_F(BoosterWidgets, ShowTheStockOrTheOfferToBuy) {
    hammer.pub_count_gaming = 2;
    hammer.ib_doing = true;
    // The label adds the 1 hammer a new player owns to the 2 in pub_count_gaming.
    EXPECT_EQ(shown(), "enabled 3 frame armed");

    hammer.pub_count = hammer.pub_count_gaming = 0;
    hammer.ib_doing = false;
    EXPECT_EQ(shown(), "enabled badge");

    hammer.ib_gaming = false;
    EXPECT_EQ(shown(), "disabled");
}

TEST_F(BoosterWidgets, TheNextLevelLetsGoOfThemAndTouchesThemNoMore) {
    // These references keep the widgets alive once the hammer drops them.
    const engine::Ref<engine::Node> oldBadge = hammer.node_add;
    const engine::Ref<engine::Widget> oldButton = hammer.button_gaming;
    // This level lists another booster, so a refresh that still reached the old button would
    // disable it.
    wallet.of_set_level_config("[magic_gaming]same[magic_gaming]");
    hammer.of_set_gaming_state();
    hammer.of_set_check_state();

    EXPECT_TRUE(oldBadge->isVisible());
    EXPECT_TRUE(oldButton->isEnabled());
    EXPECT_EQ(oldBadge->referenceCount(), 1);
}
