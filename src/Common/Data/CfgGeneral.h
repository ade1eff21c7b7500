#pragma once

#include "Common/Data/CiGeneral.h"
#include "Common/Singleton.h"

/// The General row that the game runs with: the one whose Id is "1". Empty before the start-up
/// load.
class CfgGeneral : public Singleton<CfgGeneral>, public CiGeneral {};
