#pragma once

#include "Common/Data/CsvTable.h"
#include "Common/Data/RawGrid.h"

/// Turns a grid of cells into keyed records. Records of one key merge, later cells winning, and a
/// cell that a short row lacks gives no field.
class CsvRawGridDataConvert {
public:
    /// The row of field names in a landscape table; the one above it is free for notes.
    static constexpr size_t kLandscapeNameRow = 2;

    /// Converts by the orientation that cell A1 names. Without one, `table` stays as it was.
    static void ToTableWithKey(const RawGrid& grid, CsvTable& table);

    /// One record to a row. Rows and columns count from 0.
    static void ProcessLandscape(const RawGrid& grid, CsvTable& table, size_t keyColumn,
                                 size_t nameRow, size_t firstRecordRow);

    /// One record to a column, from column C on: names in column B, keys in row 2.
    static void ProcessPortrait(const RawGrid& grid, CsvTable& table);
};
