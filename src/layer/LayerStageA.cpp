/*
 * Fills the paged strip with a 4 x 4 grid of buttons per page for the levels of the selected
 * group. Buttons are rebuilt from the manager's stage on every entry, and `first_level` ties an
 * index in `entries` to a level number. A tap on an opened level plays a pulse, and then the game
 * scene is pushed over this one.
 */
#include "layer/LayerStageA.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PFJava.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kLevelsPerPage = 16;
constexpr Vec2 kFirstButton{75, 590};
constexpr Vec2 kButtonStep{112.5f, -130};
constexpr float kButtonScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;

/// Where a button lies on the strip.
Vec2 place_of(int index, float page_width) {
    // Index 21 is on page 1, row 1, column 1, which gives x = 75 + 480 + 112.5 = 667.5 and y = 590
    // - 130 = 460. The column needs no page taken off, since 16 is a multiple of 4.
    const int page = index / kLevelsPerPage;
    const int row = index % kLevelsPerPage / kColumns;
    return kFirstButton +
           Vec2(page_width * page + kButtonStep.x * (index % kColumns), kButtonStep.y * row);
}

}  // namespace

LayerStageA::LayerStageA()
    : LayerPaged({.background = "pic_background/background_game4.jpg",
                  .background_z = 1,
                  .strip_z = 0,
                  .seconds_per_page = 0.3f,
                  .dots_y = 108,
                  .dots_span = 100}) {}

bool LayerStageA::init() {
    LayerPaged::init();
    sure::frame(node_screen, {240, 720}, g->pub_stage->of_get_game_title_tex(), 1);
    of_init_buttons();
    return true;
}

void LayerStageA::onEnter() {
    // Builds the grid again, so that levels opened since the last time show as opened.
    of_init_buttons();
    PFJava::of_static_call_pubfun_void("of_resume_game");
}

void LayerStageA::of_init_buttons() {
    const CandyStage& stage = *g->pub_stage;
    if (std::ssize(stage.pub_points) < kLevelsPerPage) {
        engine::log("关卡的数量需要>=16 ,否则不能使用本页面");
    }
    sprite_strip->removeAllChildren();
    // `entries` points at the children just removed, so it must be emptied along with them.
    entries.clear();

    // A group may claim levels that the list does not have.
    first_level = std::max(1, stage.pub_group_level_first);
    for (int level = first_level;
         level <= stage.pub_group_level_last && stage.is_valid_index(level - 1); ++level) {
        // Levels count from 1 and pub_points from 0. The number on the button counts within the
        // group, so the group's first level shows 1.
        const CandyStagePoint& point = stage.pub_points[level - 1];
        const int index = level - first_level;
        Sprite* const button =
            sure::frame(sprite_strip, place_of(index, kPageWidth), point.of_get_stage_a_tex(), 3);
        button->setScale(kButtonScale);
        Node* const number =
            of_create_stage_level_number(button, 44, 60, 1, PF::tostring(index + 1));
        if (number) number->setVisible(point.ib_opened);
        entries.push_back(button);
    }
    const int newest = stage.of_get_current_group_max_level_opened();
    // Opens at the page of the newest level: with first_level 17 and newest 35, (35 - 17) / 16 is
    // page 1, the second. It must follow the loop, because the page count comes from `entries`.
    of_set_page((newest - first_level) / kLevelsPerPage, false);
}

BitmapLabel* LayerStageA::of_create_stage_level_number(Node* parent, float x, float y, int z,
                                                       const std::string& text) {
    BitmapLabel* const label =
        BitmapLabel::createFromStrip("pic_number/number_stage_level.png", {36, 36});
    if (!label) return nullptr;
    label->setKerning(-5);
    label->setText(text);
    return PUI::of_place(label, parent, x, y, z);
}

int LayerStageA::of_get_page_count() const {
    // Rounds up: 16 buttons make one page, 17 make two, and none make zero.
    return (static_cast<int>(entries.size()) + kLevelsPerPage - 1) / kLevelsPerPage;
}

/// The strip follows the finger only between the first two pages.
void LayerStageA::on_drag(Vec2 step) {
    const float x = sprite_strip->position().x + of_on_strip(step.x);
    // A step that would leave this range is dropped whole, not cut to the limit, so the strip
    // stays where it was.
    if (x > -kPageWidth && x <= 0) of_move_strip(x);
}

void LayerStageA::on_play(int index) {
    const int level = first_level + index;
    if (!g->pub_stage->pub_points[level - 1].ib_opened) return;
    // The callback holds only the level number and calls a static method, so it does not use this
    // layer or its buttons.
    of_choose(entries[index], of_create_pulse(kPulseSeconds, kButtonScale),
              [level] { of_start(level); });
}

void LayerStageA::of_start(int level) {
    if (g->of_start(level - 1) == CandyManager::kDone) {
        // Pushed, so the grid stays underneath the level.
        director().pushScene(LayerGame::createScene());
    } else {
        engine::log("%s", CandyManager::kRefusedMessage);
    }
}
