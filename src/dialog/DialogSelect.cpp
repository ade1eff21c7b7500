/*
 * Fills the dialog from the level that the manager holds, then waits for a button. Play and close
 * only report to the listener and do not close the dialog themselves. Play first checks the lives,
 * and with none left it opens the life shop instead of reporting.
 */
#include "dialog/DialogSelect.h"

#include "dialog/DialogBuyLife.h"
#include "dialog/UiPropShop.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"

namespace {

constexpr float kFirstGoalY = 410;
constexpr float kGoalStep = 60;
constexpr float kPictureX = 368;
constexpr float kPictureScale = 0.5f;
constexpr int kPictureZ = 1;
constexpr float kAmountX = 460;
constexpr float kAmountScale = 0.8f;
constexpr int kAmountZ = 3;

}  // namespace

void DialogSelect::of_init_ui() {
    open_layout("csb_ui_dialog/dialog_select.csb", 0, kToTheEnd);
    bind("button_close", &DialogSelect::on_close);
    bind("button_play", &DialogSelect::on_play);
    pub_panel = require(kPanel);

    // A move total below 1 marks a level limited by time, so exactly one of the two labels shows.
    const bool timed = g->pub_moves_total < 1;
    require("sprite_label_move")->setVisible(!timed);
    require("sprite_label_time")->setVisible(timed);

    bind("prop_shop", &DialogSelect::on_prop_shop_click);
    of_init_targets();
}

void DialogSelect::of_init_targets() {
    float y = kFirstGoalY;
    // Goals run downwards from 410: the second lies at 350, the third at 290. A goal whose picture
    // cannot be made still gets its amount and its row.
    for (const CandyTargetSingle& goal : g->pub_target->target_list) {
        engine::Sprite* const picture =
            PUI::of_create_sprite_by_position_frame(pub_panel, kPictureX, y, goal.image, kPictureZ);
        if (picture) picture->setScale(kPictureScale);
        PUI::of_create_number("", pub_panel, kAmountX, y, kAmountScale, kAmountZ,
                              PF::tostring(goal.target));
        y -= kGoalStep;
    }
}

void DialogSelect::on_play() {
    if (!g->is_little_screen()) {
        g->pub_magic->of_cal_life();
        if (g->pub_magic->pub_life < 1) {
            // Nothing is reported here, so the dialog stays open and Play can be pressed again.
            DialogBuyLife::make(this, kOverDialogZ, nullptr);
            return;
        }
    }
    if (!pub_listener) return;
    report(DialogAction::select_play);
    play_click();
}

void DialogSelect::on_close() {
    report(DialogAction::select_close);
    play_click();
}

void DialogSelect::on_prop_shop_click() {
    UiBaseWindow::CreateAndShow<UiPropShop>();
}
