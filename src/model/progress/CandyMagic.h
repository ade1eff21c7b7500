#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "model/progress/CandyMagicOne.h"

/// The player's wallet: coins, lives, boosters (`magic`), the clocks of the lottery (`tiger`) and
/// of the discount, and the seven-day sign-in. Its operations save what they change; whoever
/// changes a member directly calls `of_save`. Moments are wall-clock seconds.
class CandyMagic {
public:
    /// Seconds until the player should be reminded of each. The last two may be negative.
    struct PushSeconds {
        std::int64_t lives;
        std::int64_t lottery;
        std::int64_t discount;
    };

    CandyMagic();

    std::string is_save_file = "candy_magic_save.100";
    int pub_life_max = 5;       ///< Lives regenerate up to this; gifts may give more.
    int pub_life_second = 600;  ///< Seconds to regenerate one life.

    int pub_money1 = 0;    ///< Coins.
    int pub_money2 = 100;  ///< The currency of the older pre-level panel.
    int pub_life = 5;
    std::int64_t last_life_second = 0;      ///< Since when the next life regenerates.
    std::int64_t last_tiger_second = 0;     ///< The last free spin of the lottery.
    std::int64_t last_discount_second = 0;  ///< When the discount last opened.
    std::int64_t life_free_second = 0;      ///< Lives are unlimited until then.
    std::map<std::string, CandyMagicOne> pub_magics;
    int pub_can_goon_times = 0;  ///< A continue ("go on") that is granted and not yet taken.

    void of_save() const;
    /// Without a usable file the player is new: the lottery and the discount start by waiting.
    void of_load();

    // Boosters.

    /// Forgets what the boosters did in the last level and reads which ones this level offers.
    void of_set_level_config(const std::string& level_text);
    /// The level lets the player take that booster along from the pre-level panel.
    bool is_offered_before_level(const std::string& name) const;
    /// A name that is no booster gets a blank record, which is never saved.
    CandyMagicOne& of_get_magic(const std::string& name);
    /// Spends one, the level's own grant first. False when none is left or allowed.
    bool of_use_magic(const std::string& name);
    /// Some booster is armed and takes the next touch on the board.
    bool is_have_doing_tool_wait_touch() const;

    // Lives and timers.

    /// Regenerates lives. True when that changed them.
    bool of_cal_life();
    /// Spends a life, unless lives are unlimited or gone. Always true.
    bool of_use_life_do();
    /// Moves the clocks of the lottery and the discount. With no flag set it only reopens the
    /// discount when a week has passed.
    void of_cal_other_second(bool tiger_spun, bool open_discount, bool close_discount);

    /// Counts down unlimited lives, or else to the next life; "" when lives are full.
    std::string of_get_life_second_string() const;
    std::string of_get_tiger_second_string() const;
    std::string of_get_discount_second_string() const;

    /// A free spin of the lottery is waiting.
    bool is_tiger_enabeld() const;
    bool is_discount_enabled() const;
    bool is_life_free_time() const;

    PushSeconds of_get_push_seconds() const;
    /// Hands `of_get_push_seconds` to the Java side.
    void of_send_push_second() const;

    // Sign-in and continues.

    /// The sign-in day that is due, 1 to 7, or -1 when today's reward was taken.
    int of_everyday_signed_count() const;
    /// Takes the reward that is due and gives its day, or -1.
    int of_everyday_signed_do();
    /// The coins that a continue costs, however many came before it.
    int of_cal_price_for_goon(int times) const;

private:
    std::string is_magic_select;  ///< The names that the level offers before it starts.
};
