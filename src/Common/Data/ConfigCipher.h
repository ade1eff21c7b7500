#pragma once

#include "Common/Data/OrvelaneDataCryptBase.h"

/// Gives a cipher the key and algorithm of the configuration tables, for the game and the build
/// alike.
void UseConfigurationKey(OrvelaneDataCryptBase& cipher);
