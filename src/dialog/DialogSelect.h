#pragma once

#include "dialog/DialogPub.h"

/// Offers the level that the manager holds: its kind of limit, its goals, the booster shop and
/// Play. Its listener closes it.
class DialogSelect : public DialogOf<DialogSelect> {
private:
    void of_init_ui() override;
    void of_init_targets();

    void on_play();
    void on_close();
    void on_prop_shop_click();

    // Boosters are not chosen before a level, so these have nothing to do.
    void of_init_magic() {}
    void of_init_magic_button(const std::string& /*name*/, float /*x*/, float /*y*/) {}
    void of_refresh() {}
    void on_magic(const std::string& /*name*/) {}

    /// Holds the goals.
    engine::Node* pub_panel = nullptr;
};
