#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

/// One booster (`magic`): its prices, the player's stock, and its state in the current level
/// (`gaming`).
struct CandyMagicOne {
    CandyMagicOne() = default;
    /// The player starts with one of it.
    CandyMagicOne(std::string name, std::string tex, std::string tex_select, std::string tex_lock,
                  long price, long price2, long max_gaming);

    /// The names of the two records that a wallet's text holds of the booster of that name.
    static std::array<std::string, 2> record_names(const std::string& name);

    std::string is_name;
    std::string is_tex;         ///< Its picture on the booster bar.
    std::string is_tex_select;  ///< Its picture on the pre-level panel.
    std::string is_tex_lock;
    int pub_price = 10000;  ///< In coins.
    int pub_price2 = 100;   ///< In the currency of the pre-level panel.

    int pub_count = 0;                ///< Owned.
    int pub_count_total_checked = 0;  ///< Times taken into a level from the pre-level panel.

    int pub_count_gaming = 0;  ///< Granted for this level only.
    int pub_max_gaming = 999;  ///< Uses allowed in one level.
    int pub_used_gaming = 0;
    bool ib_select = false;   ///< May be chosen before this level.
    bool ib_checked = false;  ///< Is chosen.
    bool ib_gaming = false;   ///< May be used in this level.
    bool ib_doing = false;    ///< Is armed, and waits for a touch on the board.

    // The panels put their widgets here. Each stays valid, even after its scene has gone, until
    // the next level is set up; then it is null, although the last scene may still be on stage.

    engine::Ref<engine::Node> node_check;
    engine::Ref<engine::Widget> button_select;
    engine::Ref<engine::Node> node_add;  ///< The badge that offers to buy more.
    engine::Ref<engine::Node> node_number_frame;
    engine::Ref<engine::Label> label_number;
    engine::Ref<engine::Widget> button_gaming;
    engine::Ref<engine::Node> node_doing;  ///< The effect around an armed booster.

    /// Its records in the wallet's file.
    std::string of_get_save_string() const;
    void of_load(const std::string& wallet_text);

    /// Forgets the last level: its grant, its uses, its flags and its widgets.
    void of_reset_level_state();

    int of_get_count_usable() const { return pub_count + pub_count_gaming; }
    /// The level's grant if there is one, else what is owned, else "".
    std::string of_get_text_count_gaming() const;

    /// Shows the booster's state on the booster bar, or on the pre-level panel. Widgets that are
    /// not there are skipped.
    void of_set_gaming_state();
    void of_set_check_state();
};
