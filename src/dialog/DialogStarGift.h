#pragma once

#include "dialog/DialogPub.h"

struct CandyTaskStarGiftOne;

/// Shows the next star gift, and hands it out when the player has the stars for it.
class DialogStarGift : public DialogOf<DialogStarGift> {
public:
    /// The player has the stars for the next gift.
    static bool is_reward_due();

private:
    void of_init_ui() override;
    static void of_init_ui_gifts(engine::Node* panel, const CandyTaskStarGiftOne& gift);
    void on_get_it();
    void on_exit();
};
