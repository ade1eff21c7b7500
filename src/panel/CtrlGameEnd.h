#pragma once

#include "Common/Singleton.h"

/// What accompanies the end panel of a level: gifts for a player in need, and analytics.
class CtrlGameEnd : public Singleton<CtrlGameEnd> {
public:
    /// Before either panel opens.
    void OnGameEnd();
    void Win();
    void Fail();
};
