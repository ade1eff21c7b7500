/*
 * Shows the calendar if a day is due, then leads on to the VIP side whichever button the player
 * presses. The answer hides the calendar, and half a second later `follow_up` either pays an
 * owner's bonus or opens the VIP gift, and closes the dialog. The bonus count lives in the user
 * data: the sixth bonus clears both it and the mark of ownership, so the cycle can start over.
 */
#include "dialog/DialogDailyReward.h"

#include <algorithm>

#include "Common/Data/UserDataKv.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogVeil.h"
#include "dialog/GiftBundle.h"
#include "dialog/UiGiftVip.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/text/Label.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"

using engine::Node;

namespace {

constexpr int kCalendarZ = 9;
constexpr int kReachedDayOpacity = 120;
constexpr float kFollowUpSeconds = 0.5f;

constexpr const char* kBonusesPaidKey = "EnterWorldMapCount";
constexpr int kVipBonuses = 6;
constexpr GiftBundle kVipBonus{.coins = 30};

constexpr const char* kNoticeLayout = "csb_ui_dialog/daily6.csb";
constexpr float kNoticeScale = 0.8f;
constexpr float kNoticeSeconds = 2;
constexpr int kNoticeFirstFrame = 15;
constexpr int kNoticeLastFrame = 60;

/// The sign-in day to offer, or less than 1. Only the first map after start-up offers one.
int day_to_offer() {
    if (g->is_little_screen() || g->pub_map_init_count != 1) return -1;

    const int day = g->pub_magic->of_everyday_signed_count();
    engine::log("ll_count::%d", day);
    return day;
}

}  // namespace

void DialogDailyReward::of_everyday_sign_show() {
    const int day = day_to_offer();
    Node* const panel =
        day < 1 ? nullptr : open_layout("csb_ui_dialog/dialog_daily.csb", kCalendarZ);
    if (!panel) return of_close_dialog();

    bind("button_get_it", [this, panel] { on_ereryday_sign_do(panel, true); });
    bind("button_close", [this, panel] { on_ereryday_sign_do(panel, false); });
    mark_days_up_to(day);
}

// Days count from 1 and nodes from 0: on day 3 the tick and the frame move to `daily_award2`, and
// nodes 0 to 2 are faded. Nodes that are not found are passed over.
void DialogDailyReward::mark_days_up_to(int day) {
    const auto day_node = [this](int index) {
        return PUI::of_find_by_name(this, "daily_award" + PF::tostring(index));
    };
    Node* const tick = PUI::of_find_by_name(this, "node_checked");
    Node* const frame = PUI::of_find_by_name(this, "node_checked_frame");
    Node* const today = day_node(day - 1);
    if (tick && frame && today) {
        tick->setPosition(today->position());
        frame->setPosition(today->position());
    }
    for (int index = 0; index < day; ++index) {
        if (Node* const reached = day_node(index)) reached->setOpacity(kReachedDayOpacity);
    }
}

void DialogDailyReward::on_ereryday_sign_do(Node* panel, bool take) {
    // The VIP gift that follows opens on the calendar's dimming.
    if (!gifts::isTaken(gifts::kVipTaken)) DialogVeil::hold(panel, pub_parent);
    // Hidden but not removed, as the timer for `follow_up` is set on it.
    panel->setVisible(false);
    if (take) {
        g->pub_magic->of_everyday_signed_do();
        play_award();
    }
    panel->after(kFollowUpSeconds, [this, panel] { follow_up(panel); });
    of_unlimited_lives_show();
}

void DialogDailyReward::follow_up(Node* panel) {
    if (gifts::isTaken(gifts::kVipTaken)) {
        pay_vip_bonus();
    } else {
        DialogVeil::pass_on(pub_parent, UiBaseWindow::CreateAndShow<UiGiftVip>()->GetRoot());
        panel->removeFromParent();
    }
    of_close_dialog();
}

void DialogDailyReward::pay_vip_bonus() {
    UserDataKv& user_data = *UserDataKv::GetInstance();
    // A negative count is taken as 0. From 0 the count becomes 1 and the notice shows 5 left; from
    // 5 it becomes 6, the notice shows 0 and the block below resets it.
    int paid = std::max(user_data.GetInt(kBonusesPaidKey), 0);
    if (paid < kVipBonuses) {
        // Counted and saved before it is granted, so an interruption in between can lose a bonus
        // but not pay it twice.
        user_data.SetInt(kBonusesPaidKey, ++paid);
        user_data.Save();
        kVipBonus.grant();
        show_bonus_notice(kVipBonuses - paid);
    }
    // After the last bonus the VIP gift is on offer again; so too after a damaged count.
    if (paid >= kVipBonuses) {
        user_data.SetString(gifts::kVipTaken, "false");
        user_data.SetInt(kBonusesPaidKey, 0);
        user_data.Save();
    }
}

// Placed on `pub_parent`, since this dialog closes right after and would take the notice with it.
// `make` sets `pub_parent` only after `of_init_ui`, so this must not be called from there.
void DialogDailyReward::show_bonus_notice(int bonuses_left) {
    const engine::Vec2 middle = pub_parent->contentSize().center();
    Node* const notice = engine::loadLayout(kNoticeLayout);
    if (!PUI::of_place(notice, pub_parent, middle.x, middle.y, kOverSceneZ)) return;
    notice->setScale(kNoticeScale);
    PUI::of_require<engine::Label>(notice, "Text_1_0")->setText(PF::tostring(bonuses_left));

    engine::Timeline* const timeline = engine::Timeline::load(kNoticeLayout);
    notice->run(timeline);
    timeline->play(kNoticeFirstFrame, kNoticeLastFrame, engine::Timeline::Repeat::Loop);
    notice->run(engine::sequence(engine::delay(kNoticeSeconds), engine::removeSelf()));
}

void DialogDailyReward::of_unlimited_lives_show_do(Node* node, bool take) {
    node->removeFromParent();
    if (take) on_add_coin1();
}

void DialogDailyReward::on_add_coin1() {
    // Opened beside this dialog, not on it, so it does not depend on this one staying open.
    DialogBuyCoin1::make(pub_parent, kOverSceneZ, pub_listener);
    play_click();
}
