#pragma once

#include "dialog/DialogPub.h"

/// The seven-day sign-in calendar, followed by the VIP offer or, for its owner, the VIP bonus.
/// When no sign-in is due it closes as it opens. It reports nothing.
class DialogDailyReward : public DialogOf<DialogDailyReward> {
public:
    /// The player's answer to an offer of unlimited lives.
    void of_unlimited_lives_show_do(engine::Node* node, bool take);
    void on_add_coin1();

private:
    void of_init_ui() override { of_everyday_sign_show(); }
    void of_everyday_sign_show();
    void on_ereryday_sign_do(engine::Node* panel, bool take);
    /// Unlimited lives are not on offer.
    void of_unlimited_lives_show() {}

    void mark_days_up_to(int day);
    void follow_up(engine::Node* panel);
    void pay_vip_bonus();
    void show_bonus_notice(int bonuses_left);
};
