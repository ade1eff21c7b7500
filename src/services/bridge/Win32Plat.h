#pragma once

#include "services/bridge/BrixTolva.h"

/// The bridge of a platform without social services: every request answers "".
class Win32Plat : public BrixTolva {};
