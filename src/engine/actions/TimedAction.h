#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action of known length, told only how far along it is. These can be sequenced, combined,
/// eased and repeated.
class TimedAction : public Action {
public:
    /// Frame lengths do not add up exactly, so a moment this near counts as reached.
    static constexpr double kToleranceSeconds = 1e-5;
    /// The most progress that an action which is not over can be given.
    static constexpr float kAlmostOver = 0.9999999f;

    float duration() const { return duration_; }

    void startWithTarget(Node* target) override;
    bool step(float seconds) final;

    /// Shows the state at `progress`, from 0 to 1. It is given 1 exactly once, last.
    virtual void update(float progress) = 0;

protected:
    explicit TimedAction(float seconds = 0) { setDuration(seconds); }
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

private:
    float duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
