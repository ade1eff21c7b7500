/*
 * Keeps the list of running actions and moves them on with each `step`. An entry carries the run
 * number it was added with, so one left from a stopped run counts as over even when the same
 * action runs again. Such entries stay in place during the loop and are swept after it.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::instance() {
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::add(Action* action) {
    entries_.push_back({action, ++action->run_});
}

void Scheduler::step(float seconds) {
    // By index, since a callback that starts an action makes the list grow.
    const std::size_t count = entries_.size();
    bool anyOver = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].isOver()) {
            anyOver = true;
            continue;
        }
        Action& action = *entries_[i].action;
        Node& node = *action.target();
        // An action whose node is off stage waits in the list. The second check is needed because
        // a callback may have stopped or restarted the action, and then `node` must not be
        // touched.
        if (node.isOnStage() && action.step(seconds) && !entries_[i].isOver()) {
            node.stopAction(&action);
            anyOver = true;
        }
    }
    if (anyOver) std::erase_if(entries_, [](const Entry& entry) { return entry.isOver(); });
}

void Scheduler::stopAll() {
    // The list is emptied first, so whatever the stops do to `entries_` cannot disturb this loop.
    for (const Entry& entry : std::exchange(entries_, {})) {
        if (entry.isOver()) continue;
        Node& node = *entry.action->target();
        node.stopAllActions();
        node.stopAllTimers();
    }
}

}  // namespace engine
