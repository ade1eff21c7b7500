/*
 * Picks today's task out of the saved record, shows its goal and progress, and pays coins for it.
 * Both `is_reward_due` and the dialog work the task out from the record by the same rule, so they
 * agree on which it is. Taking the reward sets a flag in the record that both of them check.
 */
#include "dialog/DialogDailyTask.h"

#include "dialog/GiftBundle.h"
#include "model/progress/CandyManager.h"

namespace {

constexpr GiftBundle kReward{.coins = 10};

struct TaskKind {
    /// Ends the names of its nodes in the layout.
    const char* suffix;
    int CandyTask::*goal;
    int CandyTask::*progress;
    bool shows_goal;
    bool shows_progress;
};

// Order matters: when several kinds have a goal, the last row wins. With goals for kinds 1 and 3,
// kind 3 is today's task.
constexpr TaskKind kKinds[] = {
    {"0", &CandyTask::today_target_succ, &CandyTask::today_real_succ, true, true},
    {"1", &CandyTask::today_target_play, &CandyTask::today_real_play, true, true},
    {"2", &CandyTask::today_target_use_magic, &CandyTask::today_real_use_magic, false, false},
    {"3", &CandyTask::today_target_3star, &CandyTask::today_real_3star, false, true},
};

struct Task {
    TaskKind kind = kKinds[0];
    int goal = 0;
    int progress = 0;
};

/// The last kind that has a goal.
Task todays_task(const CandyTask& record) {
    // With no goal set, this stays at kind 0 with a goal and progress of 0.
    Task task;
    for (const TaskKind& kind : kKinds) {
        if (record.*kind.goal > 0) task = {kind, record.*kind.goal, record.*kind.progress};
    }
    return task;
}

}  // namespace

bool DialogDailyTask::is_reward_due() {
    // The goal is tested too, as 0 of 0 would otherwise pass for done.
    const Task task = todays_task(*g->pub_task);
    return task.goal > 0 && task.progress >= task.goal && !g->pub_task->today_have_award;
}

void DialogDailyTask::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_login_dailytask.csb");
    bind("button_close", &DialogDailyTask::on_exit);
    bind("button_get_it", &DialogDailyTask::on_get_it);

    const Task task = todays_task(*g->pub_task);
    const std::string suffix = task.kind.suffix;
    for (const TaskKind& kind : kKinds) {
        require(std::string("task_type") + kind.suffix)->setVisible(kind.suffix == suffix);
    }
    // Both numbers are written even where they are hidden below, so the layout needs both labels
    // for every kind.
    show_number("label_target_" + suffix, task.goal);
    show_number("label_real_" + suffix, task.progress);
    require("label_target_" + suffix)->setVisible(task.kind.shows_goal);
    require("label_real_" + suffix)->setVisible(task.kind.shows_progress);

    if (task.progress < task.goal || g->pub_task->today_have_award) withdraw("button_get_it");
}

void DialogDailyTask::on_get_it() {
    kReward.grant();
    g->pub_task->today_have_award = true;
    g->pub_task->of_save();
    on_exit();
    play_award();
}
