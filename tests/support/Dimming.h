#pragma once

#include <algorithm>

#include "harness/Session.h"

/// How bright the screen stands behind the dialogs, in levels of 0 to 255.
struct Brightness {
    int least = 255;
    int most = 0;
};

/// The mean brightness of the corners of the screen as it stands, where a dialog shows nothing but
/// its dimming.
inline int brightness(Session& session) {
    constexpr int kInset = 3;
    const engine::Image screen = session.capture();
    int sum = 0;
    for (const int x : {kInset, screen.width - 1 - kInset}) {
        for (const int y : {kInset, screen.height - 1 - kInset}) {
            const engine::Color colour = screen.at(x, y);
            sum += colour.r + colour.g + colour.b;
        }
    }
    return sum / 12;
}

/// The brightness of the corners over every frame of `seconds`.
inline Brightness brightnessOver(Session& session, double seconds) {
    Brightness seen;
    for (double passed = 0; passed < seconds; passed += Session::kFrameSeconds) {
        session.step();
        const int now = brightness(session);
        seen.least = std::min(seen.least, now);
        seen.most = std::max(seen.most, now);
    }
    return seen;
}
