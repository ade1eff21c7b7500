#pragma once

#include <string>
#include <vector>

#include "dialog/DialogPub.h"
#include "dialog/GiftBox.h"
#include "engine/text/Label.h"

/// The lottery (`tiger`): a wheel (`pie`) of eight prizes. One spin is free every two hours, and
/// each further one costs more than the last.
class DialogTiger : public DialogOf<DialogTiger> {
public:
    /// One prize.
    struct TigerOne {
        std::string is_tex;
        long pub_weight_pool;    ///< Its copies in the pool from which the wheel is drawn.
        long pub_weight_target;  ///< How likely the wheel is to stop on a slot that holds it.
        long pub_life;
        long pub_money1;
        long pub_hammer;
        long pub_cross;
        long pub_exchange;
        long pub_same;
        long pub_reset;
        /// Its picture on the wheel.
        engine::Sprite* sprite = nullptr;

        bool is_gift_box() const { return is_tex.starts_with("tiger/tiger_a_"); }
    };

    /// Every prize there is.
    std::vector<TigerOne> pub_ones;
    /// The prizes on the wheel, clockwise from the top.
    std::vector<TigerOne> pub_ones_pie;
    /// The slot on which the next spin stops.
    int pub_target_index = 0;

private:
    static constexpr int kSlots = 8;
    static constexpr int kPriceStep = 10;

    // The draws (DialogTigerPrizes.cpp).

    void of_init_data();
    void of_reset_target();

    // The dialog (DialogTiger.cpp).

    void of_init_ui() override;
    void of_init_symbol();
    void of_refresh_button();
    /// Counts a paid spin or, with `reset`, starts the count again.
    static void of_add_times_state(bool reset);
    void of_do_spin();
    void of_play_par() { gift_box::burst(this); }

    void on_spin();
    void on_spin_buy();
    void on_spin_end();
    void on_exit();

    void show_prize(const TigerOne& prize);
    void show_gift_box();
    void end_show();
    static void grant(const TigerOne& prize);

    engine::Node* panel_pie = nullptr;
    /// The number of the next paid spin.
    engine::Label* label_times = nullptr;
    float pub_symbol_scale = 0.5f;
    /// Of the next spin, in coins.
    int pub_price = kPriceStep;
};
