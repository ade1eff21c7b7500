#pragma once

#include "dialog/DialogPub.h"

/// Shows today's task and its progress, and pays for it once it is done.
class DialogDailyTask : public DialogOf<DialogDailyTask> {
public:
    /// Today has a task, it is done, and its reward is still to be taken.
    static bool is_reward_due();

private:
    void of_init_ui() override;
    void on_get_it();
    void on_exit() { leave(DialogAction::map_dialog_exit); }
};
