/*
 * Checks the helpers that build and switch interface nodes, with real assets inside a session.
 * Some tests only read the properties of nodes under a detached `parent`; those about animation or
 * pixels put nodes into the scene and let time pass first. Unknown styles and missing assets are
 * covered too, where the result is either a fallback or null, depending on the helper.
 */
#include <gtest/gtest.h>

#include "engine/layout/Timeline.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "harness/Session.h"
#include "services/HelloWorld.h"
#include "services/NMStar.h"
#include "services/PUI.h"
#include "services/ParticleStarExp.h"

using namespace engine;

namespace {

constexpr const char* kPicture128 = "pic/pic_128.png";
constexpr const char* kLayout = "orvelane/cs/common/quit/quit.csb";

Vec2 scaleOf(const Node* node) {
    return {node->scaleX(), node->scaleY()};
}

class UiHelpers : public testing::Test {
protected:
    UiHelpers() { session.show(HelloWorld::createScene()); }

    Session session;
    Node* const parent = Node::create();
};

}  // namespace

TEST_F(UiHelpers, SpritesAreStretchedToTheSizeAskedFor) {
    const Node* sprite = PUI::of_create_sprite_by_rect(parent, {10, 20, 256, 128}, kPicture128, 4);
    // The sprite sits at the centre of the rectangle: 10 + 256 / 2 = 138 and 20 + 128 / 2 = 84.
    // The picture is 128 by 128, which makes the scales 2 and 1.
    EXPECT_EQ(sprite->position(), Vec2(138, 84));
    EXPECT_EQ(scaleOf(sprite), Vec2(2, 1));
    EXPECT_EQ(sprite->zOrder(), 4);

    // A width of 0 means that this side is not stretched, so its scale stays 1 while the height
    // gives 64 / 128 = 0.5.
    sprite = PUI::of_create_sprite_by_position(parent, 1, 2, 0, 64, kPicture128, 0);
    EXPECT_EQ(scaleOf(sprite), Vec2(1, 0.5));

    // Frames are looked up by name among the loaded sheets, so the sheet comes first.
    PUI::of_add_cache("tex/board_tex");
    sprite = PUI::of_create_sprite_by_rect_frame(parent, {0, 0, 64, 32}, "same.png", 0);
    EXPECT_EQ(scaleOf(sprite), Vec2(0.5, 0.25));
}

TEST_F(UiHelpers, AMissingAssetAddsNothing) {
    EXPECT_EQ(PUI::of_create_sprite_by_rect(parent, {}, "no.png", 0), nullptr);
    EXPECT_EQ(PUI::of_create_sprite_by_position_frame(parent, 0, 0, 9, 9, "no.png", 0), nullptr);
    EXPECT_EQ(PUI::of_create_dialog(parent, "no.csb", 0, 1, 40), nullptr);
    EXPECT_EQ(PUI::of_create_movie_by_csb_once(parent, "nor.csb", 0, 0, 0, 1), nullptr);
    // A failed call must not leave a half-built node behind in the parent.
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(session.takeAssetErrors(), 4);
}

TEST_F(UiHelpers, NumberStylesChooseTheirStripAndUnknownOnesFallBack) {
    // The last row has an unknown style, for which `create_number` falls back to a common strip.
    const std::tuple<const BitmapLabel*, const char*, float> cases[] = {
        {PUI::of_create_number("", parent, 0, 0, 1, 0, "12"), "number/number_pub.png", 62},
        {PUI::of_create_number("price", parent, 0, 0, 1, 0, "12"), "number/number_price.png", 47},
        {PUI::create_number("up_number_time", parent, 0, 0, 0, "1:2", 0),
         "number/up_number_time.png", 60},
        {PUI::create_number("other", parent, 0, 0, 0, "12", 4), "number/number_text.png", 70},
    };
    for (const auto& [label, strip, width] : cases) {
        EXPECT_EQ(label->font().texture().file(), strip);
        EXPECT_EQ(label->contentSize().width, width) << strip;
    }

    BitmapLabel* const gain = NMStar::of_create_number("other", parent, 0, 0, 11, 64, 0);
    gain->setText("+5");
    // The size is that of the whole text, two characters of width 11 and height 64.
    EXPECT_EQ(gain->boundingBox().size, Size(22, 64));
    EXPECT_EQ(PUI::of_create_number("font_normal", parent, 0, 0, 0.f, 20.f, 0)->text(), "0");
    // This overload has no fallback: an unknown style gives null, so callers have to check the
    // result.
    EXPECT_EQ(PUI::of_create_number("other", parent, 0, 0, 0.f, 20.f, 0), nullptr);
}

TEST_F(UiHelpers, ADialogStopsAtItsEndFrameAndAMovieRemovesItself) {
    // The parent must be in the scene for the animations below to advance.
    session.add(parent);
    const Node* const dialog = PUI::of_create_dialog(parent, kLayout, 0, 0.75f, 40);
    PUI::of_create_movie_by_csb_once(parent, kLayout, 0, 0, 0, 1);
    EXPECT_EQ(dialog->boundingBox().center(), Vec2(240, 400));
    EXPECT_EQ(parent->children().size(), 2u);

    // Three seconds are enough for both animations to finish. Only the dialog is left, resting on
    // frame 40, the end frame it was given.
    session.run(3);
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(static_cast<Timeline*>(dialog->actions().at(0))->currentFrame(), 40);
}

TEST_F(UiHelpers, TheSearchGoesDepthFirst) {
    // The inner call runs first and returns the middle node, so `deep` ends up two levels below
    // `parent`.
    Node* const deep =
        PUI::of_place(Node::create(), PUI::of_place(Node::create(), parent, 0, 0, 0), 0, 0, 0);
    deep->setName("x");
    // This node has the same name and lies nearer to the root. A search level by level would
    // return it instead of `deep`.
    PUI::of_place(Node::create(), parent, 0, 0, 0)->setName("x");
    EXPECT_EQ(PUI::of_find_by_name(parent, "x"), deep);
}

TEST_F(UiHelpers, ButtonsAndMenusAreSwitchedButNotWhatIsInsideThem) {
    Button* const button = PUI::of_place(Button::create(), parent, 0, 0, 0);
    const Button* const inner = PUI::of_place(Button::create(), button, 0, 0, 0);
    Menu* const menu = PUI::of_place(Menu::create(), parent, 0, 0, 0);
    // The width of 64 halves the picture of 128, and the height of 0 leaves that side alone.
    const MenuItem* const item = PUI::of_set_menuitemimage(
        menu, 0, 0, 64, 0, 0, MenuItem::createFromFiles(kPicture128, "", "", nullptr));
    EXPECT_EQ(scaleOf(item), Vec2(0.5, 1));

    PUI::of_set_buttons_disabled(parent);
    EXPECT_FALSE(button->isEnabled() || menu->isEnabled());
    // The walk stops at a button or menu, so what is inside keeps its own state. Switching the
    // outer one back on therefore cannot enable an inner one that was disabled for another reason.
    EXPECT_TRUE(inner->isEnabled() && item->isEnabled());
    PUI::of_set_buttons_enabled(parent);
    EXPECT_TRUE(button->isEnabled() && menu->isEnabled());
}

TEST_F(UiHelpers, TheStarBurstGlowsOrangeUntilParticlesAreRemoved) {
    const ParticleSystem* const burst = session.add(ParticleStarExp::create());
    // Particles need some time to appear before a pixel can show them.
    session.run(0.2);
    const Color glow = session.pixel({240, 70});
    EXPECT_GT(glow.r, glow.b + 20);

    PUI::of_remove_particles(&session.scene());
    // The burst itself is still there and can be asked for its total; only its glow has gone from
    // the screen.
    EXPECT_EQ(burst->totalParticles(), 3);
    EXPECT_EQ(session.pixel({240, 70}).r, 0);
}
