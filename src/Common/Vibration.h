#pragma once

#include "Common/Singleton.h"
#include "engine/host/Vibrator.h"

/// Vibrates the device, behind one switch for the whole app.
class Vibration : public Singleton<Vibration> {
public:
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    void Vibrate(float seconds) const {
        if (m_Enabled) engine::vibrate(seconds);
    }

private:
    bool m_Enabled = true;
};
