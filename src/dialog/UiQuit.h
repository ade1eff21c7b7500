#pragma once

#include "Common/Window/UiBaseAnimatedShow.h"

/// Asks whether to leave the game.
class UiQuit : public UiBaseAnimatedShow {
public:
    UiQuit();
    void Init() override;
};
