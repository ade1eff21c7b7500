/*
 * Runs a countdown on a loading bar and gives up when it is empty, unless the player takes the
 * video offer first. Taking it starts the video and a poll of the wallet that ends in a report.
 * `ib_done` is what stops the countdown in either case.
 */
#include "dialog/DialogAskGoonVedio.h"

#include "dialog/DialogAskGoon.h"
#include "model/progress/CandyManager.h"
#include "services/PFJava.h"

namespace {

constexpr float kSecondsPerPercent = 0.1f;
constexpr float kEmptyPercent = 0.01f;
constexpr float kWaitSeconds = 0.5f;

}  // namespace

void DialogAskGoonVedio::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_continue_video.csb");
    bind("button_close", &DialogAskGoonVedio::on_exit);
    bind("button_vedio", &DialogAskGoonVedio::on_goon);

    const bool counts_moves = g->pub_moves_total > 0;
    require("sprite_5moves")->setVisible(counts_moves);
    require("sprite_20seconds")->setVisible(!counts_moves);

    loadingbar = require<engine::LoadingBar>("loadingbar_percent");
    of_timing();
}

// The first step falls in `of_init_ui`, without a wait: a bar that starts at 100 shows 99 at once
// and is empty 99 waits later, after about 9.9 seconds.
void DialogAskGoonVedio::of_timing() {
    if (ib_done) return;

    loadingbar->setPercent(loadingbar->percent() - 1);
    if (loadingbar->percent() <= kEmptyPercent) return on_exit();
    after(kSecondsPerPercent, [this] { of_timing(); });
}

void DialogAskGoonVedio::on_exit() {
    ib_done = true;
    report(DialogAction::goon_exit);
    play_click();
}

void DialogAskGoonVedio::on_goon() {
    if (ib_done) return;

    ib_done = true;
    ++g->pub_goon_video_count;
    PFJava::of_vedio_play();
    on_wait();
    PFJava::of_static_call_umeng_use("vedio", 1, kGoonReportedPrice);
    play_click();
}

void DialogAskGoonVedio::on_wait() {
    CandyMagic& wallet = *g->pub_magic;
    if (wallet.pub_can_goon_times > 0) {
        // Cleared and saved before the report, so that one continue is spent once.
        wallet.pub_can_goon_times = 0;
        wallet.of_save();
        report(DialogAction::goon_video_done);
    } else {
        after(kWaitSeconds, [this] { on_wait(); });
        wallet.pub_can_goon_times = 1;
    }
}
