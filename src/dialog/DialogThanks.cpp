/*
 * Grants the present as soon as the button is pressed, then plays the gift box and leaves when the
 * show is over.
 */
#include "dialog/DialogThanks.h"

#include "dialog/GiftBundle.h"
#include "model/progress/CandyManager.h"

namespace {

constexpr GiftBundle kPresent{.hammer = 1, .exchange = 1, .reset = 1, .cross = 1, .same = 1};

}  // namespace

void DialogThanks::of_init_ui() {
    open_layout("csb_ui_dialog/dialog_thanks.csb");
    bind("button_get_it", &DialogThanks::on_getit);
}

void DialogThanks::on_getit() {
    // Comes first, so that a second press during the show cannot grant the present again.
    PUI::of_set_buttons_disabled(this);
    kPresent.grant();

    gift_box::open(this, g->pub_visible_size.center());
    after(gift_box::kBurstSeconds, [this] { of_play_par(); });
    require(kPanel)->setVisible(false);
    play_award();
    after(gift_box::kShowSeconds, [this] { on_getit_end(); });
}

void DialogThanks::on_close() {
    leave(DialogAction::thanks_close);
    play_click();
}
