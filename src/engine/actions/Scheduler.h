#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

/// Steps every running action and timer in the order they were started. A frame costs only what
/// is running, however many nodes there are.
class Scheduler {
public:
    static Scheduler& instance();

    /// Takes on an action that has its target. One added during a step first moves in the next.
    void add(Action* action);
    void step(float seconds);
    void stopAll();

private:
    struct Entry {
        Ref<Action> action;
        unsigned run;

        bool isOver() const { return !action->target() || action->run_ != run; }
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
