#pragma once

#include "Common/Data/CsvTable.h"
#include "Common/Data/TableGeneral.h"

/// Adds a file's records to the General table, replacing those of the same Id.
class CsvTableConvertGeneral {
public:
    static void Convert(const CsvTable& source, TableGeneral& table);
};
