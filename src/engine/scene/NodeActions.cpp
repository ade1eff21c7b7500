/*
 * Attaches actions and timers to a node and detaches them again. Both kinds are added to the
 * scheduler and started with the node as their target, but they stand in separate lists, so
 * stopping all actions leaves the timers alone. Whatever ends is taken off its list before its
 * stop() is called.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

/// An endless action that ticks, kept apart from the node's other actions.
class Node::Timer final : public Action {
public:
    Timer(std::string key, float interval, std::function<void(float)> tick)
        : key_(std::move(key)), interval_(interval), tick_(std::move(tick)), untilDue_(interval) {}

    const std::string& key() const { return key_; }

    // Lateness shortens the next wait. With an interval of 1 and 0.25 left, a frame of 0.5 ticks
    // 0.25 late and leaves 0.75 to go. A frame of 3 is late by more than an interval, so the wait
    // restarts at 1.
    bool step(float seconds) override {
        sinceTick_ += seconds;
        untilDue_ -= seconds;
        if (untilDue_ > TimedAction::kToleranceSeconds) return false;
        // Lateness is made up for, but ticks that a long frame passed over are not.
        untilDue_ = -untilDue_ < interval_ ? untilDue_ + interval_ : interval_;
        tick_(std::exchange(sinceTick_, 0));
        return false;
    }

private:
    std::string key_;
    double interval_;
    std::function<void(float)> tick_;
    double untilDue_;
    float sinceTick_ = 0;
};

Action* Node::run(Action* action, int tag) {
    if (!action) return nullptr;
    // An action that still has a target is stopped there first, so that two nodes never list it at
    // once.
    if (action->target()) action->target()->stopAction(action);
    action->tag_ = tag;
    actions_.push_back(action);
    Scheduler::instance().add(action);
    action->startWithTarget(this);
    return action;
}

Action* Node::after(float seconds, std::function<void()> function) {
    return run(sequence(delay(seconds), call(std::move(function))));
}

void Node::stopAction(Action* action) {
    if (std::erase(actions_, action) > 0) action->stop();
}

void Node::stopActionByTag(int tag) {
    // Only the first action with this tag stops; others that share it run on.
    const auto found = std::ranges::find(actions_, tag, &Action::tag);
    if (found != actions_.end()) stopAction(*found);
}

void Node::stopAllActions() {
    for (Action* action : std::exchange(actions_, {})) action->stop();
}

void Node::schedule(std::string key, float interval, std::function<void(float)> tick) {
    unschedule(key);
    Timer* const timer = make<Timer>(std::move(key), interval, std::move(tick));
    timers_.push_back(timer);
    Scheduler::instance().add(timer);
    timer->startWithTarget(this);
}

void Node::unschedule(std::string_view key) {
    if (Timer* const timer = findTimer(key)) {
        std::erase(timers_, timer);
        timer->stop();
    }
}

bool Node::isScheduled(std::string_view key) const {
    return findTimer(key) != nullptr;
}

void Node::stopAllTimers() {
    for (Timer* timer : std::exchange(timers_, {})) timer->stop();
}

Node::Timer* Node::findTimer(std::string_view key) const {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    return found == timers_.end() ? nullptr : *found;
}

}  // namespace engine
