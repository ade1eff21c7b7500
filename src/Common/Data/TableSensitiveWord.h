#pragma once

#include <string>
#include <unordered_map>

#include "Common/Data/CiSensitiveWord.h"
#include "Common/Singleton.h"

/// The rows of the SensitiveWord table by their Id, filled at start-up by `ConfigLoader`.
class TableSensitiveWord : public std::unordered_map<std::string, CiSensitiveWord>,
                           public Singleton<TableSensitiveWord> {};
