#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// One goal on the top bar. The nodes belong to the scene.
struct CandyTargetSingleUI {
    static constexpr int kNotShownYet = -1;

    engine::Sprite* picture = nullptr;
    engine::Label* label = nullptr;
    /// Takes the counter's place when the goal is met.
    engine::Sprite* check = nullptr;
    /// What the counter shows. It lags behind the goal by the pictures that are still in the air.
    int shown = kNotShownYet;
};
