#pragma once

#include "Common/Window/UiBaseAnimatedShow.h"

/// Says what the game is and who made it.
class UiAbout : public UiBaseAnimatedShow {
public:
    UiAbout();
    void Init() override;
};
