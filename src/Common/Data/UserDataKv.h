#pragma once

#include "Common/Data/KeyValueData.h"
#include "Common/Singleton.h"

/// The player's flags and counters. Nothing saves them on exit: whoever changes one calls `Save`.
class UserDataKv : public KeyValueData, public Singleton<UserDataKv> {
public:
    void Load();
    void Save() const;
};
