// The actions that are made of other actions. Any part may make a call that stops the whole, so
// each checks `target()` before it goes on.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {

using Parts = std::vector<Ref<TimedAction>>;

// Takes references that keep the parts alive as long as the whole. Null entries are dropped, so
// the classes below can use their parts unchecked.
Parts hold(const std::vector<TimedAction*>& actions) {
    Parts parts(actions.begin(), actions.end());
    std::erase(parts, nullptr);
    return parts;
}

// A target marks a running action. The check keeps `stop` from running twice when a callback has
// already stopped the part.
void stopIfRunning(Action& action) {
    if (action.target()) action.stop();
}

/// Brings a running part to `seconds` after its start, and tells whether that is its end.
bool playTo(TimedAction& part, double seconds) {
    if (seconds + TimedAction::kToleranceSeconds < part.duration()) {
        // A step may end up to the tolerance early, which leaves the next one a slightly negative
        // time. That counts as progress 0.
        const float progress = seconds > 0 ? static_cast<float>(seconds / part.duration()) : 0;
        part.update(std::min(progress, TimedAction::kAlmostOver));
        return false;
    }
    // The last update needs the target, so it comes before the stop, which clears it.
    part.update(1);
    stopIfRunning(part);
    return true;
}

/// The seconds that `progress` stands for. At 1 they are enough for every part, despite rounding.
double secondsAt(const TimedAction& whole, float progress) {
    // Infinity stays infinite when a sequence subtracts the time of its earlier steps, so at
    // progress 1 all that remains is played to its end.
    return progress < 1 ? static_cast<double>(progress) * whole.duration() : HUGE_VAL;
}

// Plays its steps from one clock: `currentStart_` is the sum of the durations of the steps before
// `current_`. At most the current step is running.
class Sequence final : public TimedAction {
public:
    explicit Sequence(Parts steps) : steps_(std::move(steps)) {
        double total = 0;
        for (const auto& step : steps_) total += step->duration();
        setDuration(static_cast<float>(total));
    }

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        // The first step is not started here but in `update`, like the others, so that it notes
        // the node's state when its turn comes.
        current_ = 0;
        currentStart_ = 0;
    }

    void update(float progress) override {
        const double now = secondsAt(*this, progress);
        // One update may finish several steps. With steps of 0.2, 0 and 0.3 seconds and `now` at
        // 0.25, the first two end and the third is brought to 0.05. The loop also ends when a step
        // has stopped the whole, since the target is then null.
        while (target() && current_ < steps_.size()) {
            TimedAction& step = *steps_[current_];
            if (!step.target()) step.startWithTarget(target());
            if (!playTo(step, now - currentStart_)) return;
            currentStart_ += step.duration();
            ++current_;
        }
    }

    void stop() override {
        // After the last step `current_` is past the end, so there is nothing left to stop.
        if (current_ < steps_.size()) stopIfRunning(*steps_[current_]);
        TimedAction::stop();
    }

private:
    Parts steps_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
};

class Together final : public TimedAction {
public:
    explicit Together(Parts parts) : parts_(std::move(parts)) {
        for (const auto& part : parts_) setDuration(std::max(duration(), part->duration()));
    }

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        // All parts note the node's state before any of them changes it.
        for (const auto& part : parts_) part->startWithTarget(target);
    }

    void update(float progress) override {
        const double now = secondsAt(*this, progress);
        for (const auto& part : parts_) {
            // A part that has ended has no target and is passed over, so it gets progress 1 only
            // once. The same check skips the rest when a callback stops the whole.
            if (part->target()) playTo(*part, now);
        }
    }

    void stop() override {
        for (const auto& part : parts_) stopIfRunning(*part);
        TimedAction::stop();
    }

private:
    Parts parts_;
};

// Bends the progress of another action but keeps its duration. The inner action is updated
// directly and never stepped, so its own clock plays no part.
class Eased final : public TimedAction {
public:
    using Curve = std::function<float(float)>;

    Eased(TimedAction* inner, Curve curve)
        : TimedAction(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        inner_->startWithTarget(target);
    }

    void update(float progress) override {
        // The end bypasses the curve, which need not reach 1 itself. Before that the result is
        // capped, so that a curve cannot end the inner action early.
        inner_->update(progress < 1 ? std::min(curve_(progress), kAlmostOver) : 1);
    }

    void stop() override {
        stopIfRunning(*inner_);
        TimedAction::stop();
    }

private:
    Ref<TimedAction> inner_;
    Curve curve_;
};

// Has no length and so is no `TimedAction`, which keeps it out of sequences and other
// combinations.
class Forever final : public Action {
public:
    explicit Forever(TimedAction* round) : round_(round) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
    }

    bool step(float seconds) override {
        elapsed_ += seconds;
        while (target()) {
            // `playTo` stops a finished round, so the next one starts afresh and notes the node's
            // state again.
            if (!round_->target()) round_->startWithTarget(target());
            if (!playTo(*round_, elapsed_)) break;
            // A round that takes no time is played once a frame.
            if (round_->duration() <= TimedAction::kToleranceSeconds) break;
            // The time left over goes to the next round, so no time is lost. With rounds of 0.5
            // seconds and 1.2 elapsed, two rounds end and the third is brought to 0.2.
            elapsed_ -= round_->duration();
        }
        // It is never over by itself and runs until it is stopped.
        return false;
    }

    void stop() override {
        stopIfRunning(*round_);
        Action::stop();
    }

private:
    Ref<TimedAction> round_;
    double elapsed_ = 0;
};

}  // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) {
    return make<Sequence>(hold(steps));
}

TimedAction* together(const std::vector<TimedAction*>& parts) {
    return make<Together>(hold(parts));
}

Action* repeatForever(TimedAction* action) {
    return make<Forever>(action);
}

TimedAction* easeIn(TimedAction* action, float rate) {
    // With a rate of 2, half the time gives a quarter of the progress.
    return make<Eased>(action, [rate](float t) { return std::pow(t, rate); });
}

TimedAction* easeSineInOut(TimedAction* action) {
    // Slow at both ends: a quarter of the time gives about 0.15 of the progress, and half gives
    // 0.5.
    return make<Eased>(action,
                       [](float t) { return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2; });
}

TimedAction* easeExponentialOut(TimedAction* action) {
    // Half the progress is made in the first tenth of the time. At t = 1 the curve gives only 1 -
    // 1/1024; `Eased` supplies the full 1.
    return make<Eased>(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine
