#pragma once

#include <string>
#include <unordered_map>

/// Field name to text.
using CsvRecord = std::unordered_map<std::string, std::string>;

/// Record key to record.
using CsvTable = std::unordered_map<std::string, CsvRecord>;
