/*
 * Carries a dialog from opening to removal and keeps the global count of open ones in step. `init`
 * counts it and has the subclass build itself; `of_close_dialog` plays the closing frames if there
 * is a `pub_root` and the screen is not a little one, and otherwise removes it at once. Choices go
 * out through `report`, which leaves the closing to the listener, or `leave`, which closes here.
 */
#include "dialog/DialogPub.h"

#include <algorithm>
#include <utility>

#include "Common/Audio.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogDiscount.h"
#include "dialog/DialogVeil.h"
#include "engine/layout/Timeline.h"
#include "engine/text/Label.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "services/PFJava.h"

using engine::Node;

bool DialogPub::init() {
    if (!Layer::init()) return false;

    g->pub_dialog_count = std::max(g->pub_dialog_count, 0);
    // Counted before it is built, so that closing within `of_init_ui` takes the count back.
    count_as_open(true);
    of_init_ui();

    if (g->is_little_screen()) {
        if (Node* const dimming = PUI::of_find_by_name(this, "sprite_dialog_back")) {
            dimming->removeFromParent();
        }
    }
    return true;
}

// A dialog that goes away with its parent must not stay counted: the map's back key waits for a
// count of 0.

DialogPub::~DialogPub() {
    count_as_open(false);
}

void DialogPub::onEnter() {
    // A dialog that closed while it was being built enters the scene uncounted.
    count_as_open(!ib_closed);
    // One that follows another opens on its dimming.
    DialogVeil::pass_on(parent(), this);
}

void DialogPub::onExit() {
    count_as_open(false);
}

// Changes the global count only when this dialog's own state flips: `init` followed by `onEnter`
// adds 1, not 2, and closing followed by `onExit` and the destructor takes off 1.
void DialogPub::count_as_open(bool open) {
    if (std::exchange(ib_counted, open) != open) g->pub_dialog_count += open ? 1 : -1;
}

void DialogPub::of_close_dialog() {
    if (std::exchange(ib_closed, true)) return;

    if (pub_root && !g->is_little_screen()) {
        play_closing();
    } else {
        removeFromParent();
    }
    count_as_open(false);
}

void DialogPub::play_closing() {
    PUI::of_set_buttons_disabled(this);
    // Stops an opening that is still running, so that it does not drive the panel together with
    // the closing.
    pub_root->stopAllActions();

    engine::Timeline* const timeline = engine::Timeline::load(is_csb_file);
    if (!timeline || pub_end_frame != kToTheEnd) return removeFromParent();

    pub_root->run(timeline);
    timeline->playFrom(pub_close_frame);
    timeline->setOnEnd([this] { removeFromParent(/*cleanup=*/false); });
}

// The file name is kept because the closing loads its timeline by it. `end_frame` concerns the
// opening alone and leaves `pub_end_frame` as it is.
Node* DialogPub::open_layout(std::string_view file, int z, int end_frame) {
    is_csb_file = file;
    return PUI::of_create_dialog(this, file, z, g->pub_scale_w640, end_frame);
}

Node* DialogPub::open_animated_layout(std::string_view file) {
    Node* const layout = open_layout(file);
    pub_root = PUI::of_find_by_name(layout, kPanel);
    return layout;
}

engine::Button* DialogPub::bind(std::string_view button, std::function<void()> handler) {
    auto* const found = require<engine::Button>(button);
    found->setOnClick(std::move(handler));
    PUI::of_set_ui_button_effect(found, "");
    return found;
}

void DialogPub::show_number(std::string_view label, long number) {
    require<engine::Label>(label)->setText(PF::tostring(number));
}

void DialogPub::withdraw(std::string_view button) {
    auto* const found = require<engine::Button>(button);
    found->setVisible(false);
    found->setEnabled(false);
}

void DialogPub::report(DialogAction action) {
    if (pub_listener) pub_listener->doDialogAction(this, action);
}

void DialogPub::leave(DialogAction action) {
    if (pub_listener) pub_listener->doDialogAction(nullptr, action);
    of_close_dialog();
}

// A price equal to the balance passes. On false the caller has to stop: any coins come later, from
// a dialog that has no listener, so the player must press again.
bool DialogPub::can_afford(int price) {
    if (g->pub_magic->pub_money1 >= price) return true;

    PFJava::of_toast("Not enough coins.");
    if (g->is_little_screen()) {
        DialogDiscount::make(this, kOverDialogZ, nullptr);
    } else {
        DialogBuyCoin1::make(this, kOverDialogZ, nullptr);
    }
    return false;
}

void DialogPub::play_click() {
    Audio::GetInstance()->Play("button_clicked");
}

void DialogPub::play_award() {
    Audio::GetInstance()->Play("award");
}
