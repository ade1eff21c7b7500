/*
 * Shows a strip of 480-wide pages and moves it sideways to turn them. The subclass fills `entries`
 * and says how many pages there are; a tap is turned into an index into `entries`, and the end of
 * a drag into a page number. Page changes go through of_set_page, which also redraws the dots.
 */
#include "layer/LayerPaged.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr float kPageHeight = 800;
constexpr int kDotsZ = 3;
constexpr float kSpanOfTwoDots = 60;

// The sprite serves as a parent for others. Anchored at its corner, it lets their places count
// from the parent's origin.
Sprite* add_holder(Node* parent, std::string_view file, int z) {
    Sprite* const holder = sure::picture(parent, {0, 0}, file, z);
    holder->setAnchor({0, 0});
    return holder;
}

}  // namespace

bool LayerPaged::init() {
    const Size screen = g->pub_visible_size;
    PUI::of_create_sprite_by_rect(this, {{}, screen}, style.background, style.background_z);
    node_screen = PUI::of_place(Node::create(), this, 0, 0, style.background_z);
    // Width and height are scaled separately, so 480 x 800 fills a screen of any shape.
    node_screen->setScale(screen.width / kPageWidth, screen.height / kPageHeight);

    sprite_strip = add_holder(node_screen, "pic/pic_480_800.png", style.strip_z);
    sprite_points = add_holder(node_screen, "pic/pic_128.png", kDotsZ);
    return LayerStageSelect::init();
}

void LayerPaged::of_set_page(int wanted, bool animated) {
    // The order of the limits matters: with no pages the upper one is -1, and the outer max still
    // gives 0.
    page = std::max(0, std::min(wanted, of_get_page_count() - 1));
    const float x = -kPageWidth * static_cast<float>(page);
    if (animated) {
        // The time follows the distance left, so a strip already dragged half a page over takes
        // half of seconds_per_page.
        const float pages = std::abs(x - sprite_strip->position().x) / kPageWidth;
        sprite_strip->stopAllActions();
        sprite_strip->run(moveTo(pages * style.seconds_per_page, {x, 0}));
    } else {
        of_move_strip(x);
    }
    of_init_page_points();
}

void LayerPaged::of_init_page_points() {
    sprite_points->removeAllChildren();
    const int count = of_get_page_count();
    const float span = count > 2 ? style.dots_span : kSpanOfTwoDots;
    for (int index = 0; index < count; ++index) {
        // With three dots and a span of 100 they stand at 190, 240 and 290. A single dot takes the
        // middle, which also avoids dividing by zero.
        const float share = count > 1 ? static_cast<float>(index) / (count - 1) : 0.5f;
        const Vec2 at(kPageWidth / 2 + span * (share - 0.5f), style.dots_y);
        if (index == page) {
            sure::frame(sprite_points, at, "stage_a_page_point_current.png", 2);
        } else {
            sure::frame(sprite_points, at, "stage_a_page_dot.png", 1);
        }
    }
}

float LayerPaged::of_on_strip(float distance) {
    return distance / g->pub_scale_w480;
}

void LayerPaged::of_move_strip(float x) {
    sprite_strip->stopAllActions();
    sprite_strip->setPosition(x, 0);
}

void LayerPaged::on_tap(Vec2 location) {
    const auto entry =
        std::ranges::find_if(entries, [&](const Node* each) { return each->hitTest(location); });
    if (entry != entries.end()) on_entry(static_cast<int>(entry - entries.begin()));
}

void LayerPaged::on_drag_end(Vec2 way) {
    const float swipe = of_on_strip(way.x);
    int wanted = page;
    if (swipe > kShortestSwipe) --wanted;
    if (swipe < -kShortestSwipe) ++wanted;
    // Called after a short swipe too, as that slides a partly dragged strip back into place.
    // Swiping right goes back a page, and going past either end is caught by the limits in
    // of_set_page.
    of_set_page(wanted, true);
}
