#include "Common/Node/Shake.h"

#include <cstdlib>

#include "engine/scene/Node.h"

namespace {

/// From -strength up to strength.
double randomOffset(float strength) {
    constexpr double kRandomRange = 2'147'483'648.0;
    return -strength + 2 * strength * (static_cast<double>(lrand48()) / kRandomRange);
}

}  // namespace

Shake* Shake::create(float seconds, float strength) {
    return createWithStrength(seconds, strength, strength);
}

Shake* Shake::createWithStrength(float seconds, float strengthX, float strengthY) {
    auto* const shake = engine::make<Shake>();
    return shake->initWithDuration(seconds, strengthX, strengthY) ? shake : nullptr;
}

bool Shake::initWithDuration(float seconds, float strengthX, float strengthY) {
    setDuration(seconds);
    m_StrengthX = strengthX;
    m_StrengthY = strengthY;
    return true;
}

void Shake::startWithTarget(engine::Node* target) {
    TimedAction::startWithTarget(target);
    m_StartPosition = target->position();
}

void Shake::update(float progress) {
    const engine::Vec2 offset{randomOffset(m_StrengthX), randomOffset(m_StrengthY)};
    target()->setPosition(m_StartPosition + offset * progress);
}

void Shake::stop() {
    target()->setPosition(m_StartPosition);
    TimedAction::stop();
}
