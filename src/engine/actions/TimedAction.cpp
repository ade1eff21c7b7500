/*
 * Turns the seconds passed to `step` into progress for `update`, with 1 kept for the end.
 */
#include "engine/actions/TimedAction.h"

#include <algorithm>

namespace engine {

void TimedAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool TimedAction::step(float seconds) {
    elapsed_ += seconds;
    // An action without duration is over at once, so the division below never has a zero divisor.
    const bool over = elapsed_ + kToleranceSeconds >= duration_;
    update(over ? 1 : std::min(static_cast<float>(elapsed_ / duration_), kAlmostOver));
    return over;
}

}  // namespace engine
