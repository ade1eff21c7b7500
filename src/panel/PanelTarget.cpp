/*
 * Slides a goal card in from the left over a backdrop, holds it, then sends it off to the right
 * and starts the level once it is out of sight. Construction builds the nodes and queues the whole
 * show, so no further call is needed. A tap and the end of the wait both lead to on_play, where
 * ib_started lets only the first one through. The nodes hang on the layer but their callbacks use
 * this object, so it must outlive the card's exit.
 */
#include "panel/PanelTarget.h"

#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/MenuItem.h"
#include "layer/LayerGame.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 999;
constexpr Size kPanelSize{480, 256};
/// The panel swings this far past the middle, to either side, before it rests.
constexpr float kSwing = 40;
constexpr float kReadingSeconds = 2;

constexpr Vec2 kFirstGoal{160, 118};
constexpr float kGoalStep = 80;
constexpr float kGoalValueY = 70;
constexpr float kGoalKerning = -10;
/// Fewer goals than this are moved to the middle.
constexpr int kGoalsInRow = 3;

}  // namespace

PanelTarget::PanelTarget(LayerGame* layer) : layer(layer) {
    of_init_ui();
}

void PanelTarget::of_init_ui() {
    const Size screen = g->pub_visible_size;
    const Vec2 middle = screen.center();
    const Vec2 swing(kSwing * g->pub_scale_w480, 0);
    sprite_back = sure::fitted(layer, {{}, screen}, "tex/black_tex.png", kPanelZ);
    sprite_panel = sure::sized(layer, {-screen.width, middle.y}, kPanelSize * g->pub_scale_w480,
                               "panel/panel_target.png", kPanelZ);
    // The slide and its two swings take 0.6 seconds before the reading time begins, so an
    // untouched card leaves after about 2.6 seconds.
    sprite_panel->run(sequence(moveTo(0.4f, middle + swing), moveTo(0.1f, middle - swing),
                               moveTo(0.1f, middle), delay(kReadingSeconds),
                               call([this] { on_play(); })));
    PUI::create_number("number_target_level", sprite_panel, 276, 233, 1, PF::tostring(g->pub_level),
                       -3);
    Audio::GetInstance()->Play("panel_target_in");

    menu = PUI::of_place(Menu::create(), sprite_panel, 0, 0, 1);
    // The item is as large as the card and centred on it, so a tap anywhere on the card counts.
    PUI::of_set_menuitemimage(
        menu, kPanelSize.center().x, kPanelSize.center().y, kPanelSize.width, kPanelSize.height, 1,
        MenuItem::createFromFiles("pic/pic_128.png", "", "", [this] { on_play(); }));
    of_init_targets();
}

void PanelTarget::of_init_targets() {
    const auto& goals = g->pub_target->target_list;
    // The signed size lets four or more goals give a negative number, which max turns into no
    // shift. One goal leaves two places empty and moves by 80 to x 240, the middle of the 480 wide
    // card; two goals stand at 200 and 280, three at 160, 240 and 320.
    const auto empty_places = std::max<long>(0, kGoalsInRow - std::ssize(goals));
    Vec2 at = kFirstGoal + Vec2(empty_places, 0) * (kGoalStep / 2);
    for (const CandyTargetSingle& goal : goals) {
        sure::frame(sprite_panel, at, goal.image, 1)->setScale(0.5f);
        Node* const value = PUI::create_number("number_text", sprite_panel, at.x, kGoalValueY, 1,
                                               PF::tostring(goal.target), kGoalKerning);
        if (value) value->setScale(0.7f);
        at.x += kGoalStep;
    }
}

void PanelTarget::on_play() {
    if (std::exchange(ib_started, true)) return;
    menu->setEnabled(false);
    sprite_panel->stopAllActions();  // A quick tap comes while it is still sliding in.
    const Vec2 beyond(2 * g->pub_visible_size.width, sprite_panel->position().y);
    const auto start = [this] {
        layer->of_start();
        sprite_back->removeFromParent();
    };
    sprite_panel->run(sequence(moveTo(0.2f, beyond), call(start), removeSelf()));
}
