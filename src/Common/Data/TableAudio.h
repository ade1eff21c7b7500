#pragma once

#include <string>
#include <unordered_map>

#include "Common/Data/CiAudio.h"
#include "Common/Singleton.h"

/// The rows of the Audio table by their Id, filled at start-up by `ConfigLoader`.
class TableAudio : public std::unordered_map<std::string, CiAudio>, public Singleton<TableAudio> {};
