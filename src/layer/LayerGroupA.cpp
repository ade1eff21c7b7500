/*
 * Lays the level groups side by side on a strip, one picture to a page, and opens the group that
 * is tapped. Pictures are rebuilt from the manager's groups each time the layer is entered, after
 * which the strip turns to the last opened group. An entry and its group share one index, which
 * paging and tapping both rely on.
 */
#include "layer/LayerGroupA.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/MenuItem.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr Vec2 kFirstGroup{240, 430};
// Dragging keeps the strip between this x and 0. The limit is a fixed number and does not follow
// the count of groups.
constexpr float kLeftmostStripX = -4320;
constexpr float kPulseSeconds = 0.1f;

void add_arrow(Menu* menu, const std::string& way, float x, std::function<void()> on_click) {
    const std::string file = "pic_stageA/stage_a_button_" + way;
    PUI::of_set_menuitemimage(
        menu, x, 424, 1,
        MenuItem::createFromFiles(file + ".png", file + "_selected.png", "", std::move(on_click)));
}

void add_star_count(Node* picture, const CandyStageGroup& group) {
    constexpr float kY = 52;
    constexpr float kScale = 0.9f;
    sure::frame(picture, {179, kY}, "stage_a_line.png", 1);
    sure::number(picture, {130, kY}, kScale, 2, PF::tostring(group.pub_stars_sum));
    sure::number(picture, {230, kY}, kScale, 2, PF::tostring(group.pub_stars_max));
}

}  // namespace

LayerGroupA::LayerGroupA()
    : LayerPaged({.background = "pic_background/background_menu.jpg",
                  .background_z = -1,
                  .strip_z = 1,
                  .seconds_per_page = 0.1f,
                  .dots_y = 130,
                  .dots_span = 120}) {}

bool LayerGroupA::init() {
    LayerPaged::init();
    menu = PUI::of_place(Menu::create(), node_screen, 0, 0, 2);
    add_arrow(menu, "backward", 33, [this] { on_backward(); });
    add_arrow(menu, "forward", 447, [this] { on_forward(); });
    // Order matters: turning to a page goes through the arrows of the menu, and the page count is
    // the number of entries, so both must exist first.
    of_init_buttons();
    of_set_max_page();
    return true;
}

void LayerGroupA::onEnter() {
    // The star counts are drawn into the pictures, so fresh figures show only after a rebuild;
    // hence refresh, rebuild, then turn the page.
    g->pub_stage->of_refresh_group_info();
    of_init_buttons();
    of_set_max_page();
}

void LayerGroupA::of_init_buttons() {
    sprite_strip->removeAllChildren();
    // Cleared together with the strip's children, since the entries refer to pictures that were
    // just removed.
    entries.clear();
    Vec2 at = kFirstGroup;
    for (const CandyStageGroup& group : g->pub_stage->pub_groups) {
        // Closed groups get an entry too; skipping one would shift the indices of those after it.
        entries.push_back(sure::frame(sprite_strip, at, group.of_get_tex(), 1));
        if (group.pub_stars_max > 0) add_star_count(entries.back(), group);
        at.x += kPageWidth;
    }
}

void LayerGroupA::of_set_max_page() {
    of_set_page(of_get_last_opened_group(), false);
}

int LayerGroupA::of_get_page_count() const {
    return static_cast<int>(entries.size());
}

/// The arrows go with the first page that is set, which leaves swiping as the way to turn pages.
void LayerGroupA::of_set_page(int wanted, bool animated) {
    LayerPaged::of_set_page(wanted, animated);
    for (Node* arrow : menu->children()) arrow->setVisible(false);
}

bool LayerGroupA::is_drag(Vec2 way) const {
    // Only sideways movement counts, to either side, so a purely vertical one is no drag.
    return std::abs(of_on_strip(way.x)) > kShortestSwipe;
}

void LayerGroupA::on_drag(Vec2 step) {
    const float x = sprite_strip->position().x + of_on_strip(step.x);
    of_move_strip(std::clamp(x, kLeftmostStripX, 0.f));
}

void LayerGroupA::on_clicked(int index) {
    // A tap on a group that is not yet opened does nothing.
    if (!g->pub_stage->pub_groups[index].ib_opened) return;
    of_choose(entries[index], of_create_pulse(kPulseSeconds),
              [this, index] { of_selected(index); });
}
