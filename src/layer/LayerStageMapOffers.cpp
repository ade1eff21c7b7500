/*
 * Answers the buttons of the map's bars and makes the offers that come up on the map. Many
 * handlers go through open_dialog, which makes the dialog over the scene and plays the click, and
 * they do nothing while ib_girl_moving is set. The music and sound handlers work on the shared
 * switches instead. The login offer builds its dialog from a layout and hands the choice to
 * of_facebook_dialog_login_do.
 */
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogDailyReward.h"
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogDiscount.h"
#include "dialog/DialogHelp.h"
#include "dialog/DialogSetting.h"
#include "dialog/DialogStarGift.h"
#include "dialog/DialogTiger.h"
#include "dialog/HostApp.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"
#include "services/PFJava.h"
#include "services/bridge/BrixTolva.h"

namespace {

constexpr int kDeclined = 0;
constexpr int kAccepted = 1;
constexpr int kLoginOfferZ = 9;
/// The social login is offered from level 10 on.
constexpr int kFirstLoginOfferIndex = 9;

bool is_login_worth_offering() {
    // All three must hold, so a player who has had the login reward is not asked again, even when
    // logged out.
    return g->pub_stage->of_get_max_index() >= kFirstLoginOfferIndex &&
           !host_app::is_login_rewarded() && !host_app::is_logged_in();
}

}  // namespace

// Defined in this source file, so the handlers that use it belong here too. Dialog needs a static
// make that takes parent, z order and listener.
template <class Dialog>
void LayerStageMap::open_dialog(DialogListener* listener) {
    Dialog::make(this, DialogPub::kOverSceneZ, listener);
    play_click();
}

void LayerStageMap::on_daily_task() {
    if (!ib_girl_moving) open_dialog<DialogDailyTask>(this);
}

void LayerStageMap::on_star_gift() {
    if (!ib_girl_moving) open_dialog<DialogStarGift>(this);
}

void LayerStageMap::on_add_heart() {
    if (!ib_girl_moving) open_dialog<DialogBuyLife>(this);
}

void LayerStageMap::on_add_coin1() {
    if (!ib_girl_moving) open_dialog<DialogBuyCoin1>(this);
}

void LayerStageMap::on_tiger() {
    open_dialog<DialogTiger>(this);
}

void LayerStageMap::on_discount() {
    open_dialog<DialogDiscount>(this);
}

void LayerStageMap::on_setting() {
    // No listener is passed. The map picks up changed switches by itself, in of_refresh.
    if (!ib_girl_moving) open_dialog<DialogSetting>(nullptr);
}

void LayerStageMap::on_help() {
    if (!ib_girl_moving) open_dialog<DialogHelp>(this);
}

void LayerStageMap::on_leaderboard() {
    if (ib_girl_moving) return;
    PFJava::of_static_show_leaderboard();
    play_click();
}

void LayerStageMap::on_rate() {
    if (ib_girl_moving) return;
    host_app::ask_for_rating();
    play_click();
}

void LayerStageMap::on_music() {
    switches().toggle_menu_music();
}

void LayerStageMap::on_sound() {
    switches().toggle_sound();
}

void LayerStageMap::of_everyday_sign_show() {
    DialogDailyReward::make(this, DialogPub::kOverSceneZ, this);
}

void LayerStageMap::of_facebook_dialog_login() {
    if (!is_login_worth_offering()) return;
    engine::Node* const dialog =
        PUI::of_create_dialog(this, "csb_ui_dialog/dialog_facebook_login.csb", kLoginOfferZ,
                              g->pub_scale_w640, DialogPub::kOpenedFrame);
    if (!dialog) return;
    // Both buttons share one path: the dialog is removed first and the choice looked at
    // afterwards, so either of them closes it.
    const auto bind_choice = [this, dialog](std::string_view button, int choice) {
        PUI::of_require<engine::Widget>(dialog, button)->setOnClick([this, dialog, choice] {
            of_facebook_dialog_login_do(dialog, choice);
        });
    };
    bind_choice("button_facebook_login", kAccepted);
    bind_choice("button_close", kDeclined);
}

void LayerStageMap::of_facebook_dialog_login_do(engine::Node* dialog, int choice) {
    dialog->removeFromParent();
    if (choice == kAccepted) BrixTolva::getInstance()->invokeBrix(plat_login, "");
}

void LayerStageMap::of_unlimited_lives_show_do(engine::Node* dialog, int choice) {
    dialog->removeFromParent();
    // Declining leads on to the login offer, which may still decide not to appear.
    if (choice != kAccepted) return of_facebook_dialog_login();
    // Set before the shop is opened, so the flag already holds when that dialog is made.
    ib_facebook_offer = true;
    on_add_coin1();
}
