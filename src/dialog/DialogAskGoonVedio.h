#pragma once

#include "dialog/DialogPub.h"
#include "engine/ui/LoadingBar.h"

/// Offers to go on for watching a video (`vedio`), and lapses after ten seconds. Its listener
/// closes it.
class DialogAskGoonVedio : public DialogOf<DialogAskGoonVedio> {
private:
    void of_init_ui() override;
    /// One step of the countdown.
    void of_timing();
    void on_exit();
    void on_goon();
    /// Waits for the continue that the video earns.
    void on_wait();

    /// The offer is taken, refused or has lapsed.
    bool ib_done = false;
    engine::LoadingBar* loadingbar = nullptr;
};
