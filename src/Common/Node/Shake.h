#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Geometry.h"

/// Shakes its node ever harder around where it stood, and puts it back at the end.
class Shake : public engine::TimedAction {
public:
    static Shake* create(float seconds, float strength);
    static Shake* createWithStrength(float seconds, float strengthX, float strengthY);
    bool initWithDuration(float seconds, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    engine::Vec2 m_StartPosition;
    float m_StrengthX = 0;
    float m_StrengthY = 0;
};
