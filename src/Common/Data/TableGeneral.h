#pragma once

#include <string>
#include <unordered_map>

#include "Common/Data/CiGeneral.h"
#include "Common/Singleton.h"

/// The rows of the General table by their Id, filled at start-up by `ConfigLoader`.
class TableGeneral : public std::unordered_map<std::string, CiGeneral>,
                     public Singleton<TableGeneral> {};
