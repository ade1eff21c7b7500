#pragma once

#include "Common/Data/CsvTable.h"
#include "Common/Data/TableSensitiveWord.h"

/// Adds a file's records to the SensitiveWord table, replacing those of the same Id.
class CsvTableConvertSensitiveWord {
public:
    static void Convert(const CsvTable& source, TableSensitiveWord& table);
};
