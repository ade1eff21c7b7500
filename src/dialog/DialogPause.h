#pragma once

#include "dialog/DialogWithSwitches.h"

/// The pause of a level: resume, retry, back to the map, music and sound. Its listener closes it.
class DialogPause : public DialogOf<DialogPause, DialogWithSwitches> {
private:
    void of_init_ui() override;
    void of_set_button() { switches.show(); }
    /// The second request for the advertisement that comes with every third pause.
    void of_show_full_ad();

    void on_resume() { choose(DialogAction::pause_resume); }
    void on_menu() { choose(DialogAction::pause_menu); }
    void on_retry() { choose(DialogAction::pause_retry); }
    void on_music() override { switches.toggle_level_music(); }
    void on_help() {}

    void choose(DialogAction action);
};
