#pragma once

#include "Common/Data/CsvTable.h"
#include "Common/Data/TableAudio.h"

/// Adds a file's records to the Audio table, replacing those of the same Id.
class CsvTableConvertAudio {
public:
    static void Convert(const CsvTable& source, TableAudio& table);
};
