#include "Common/Data/CsvRawGridDataConvert.h"

#include <algorithm>

namespace {

constexpr size_t kLandscapeKeyColumn = 0;
constexpr size_t kPortraitKeyRow = 1;
constexpr size_t kPortraitNameColumn = 1;

}  // namespace

void CsvRawGridDataConvert::ToTableWithKey(const RawGrid& grid, CsvTable& table) {
    if (grid.empty() || grid[0].empty()) return;
    const std::string& orientation = grid[0][0];
    if (orientation == "FieldOrientation=Landscape") {
        ProcessLandscape(grid, table, kLandscapeKeyColumn, kLandscapeNameRow,
                         kLandscapeNameRow + 1);
    } else if (orientation == "FieldOrientation=Portrait") {
        ProcessPortrait(grid, table);
    }
}

void CsvRawGridDataConvert::ProcessLandscape(const RawGrid& grid, CsvTable& table, size_t keyColumn,
                                             size_t nameRow, size_t firstRecordRow) {
    table.clear();
    if (nameRow >= grid.size()) return;
    const RawRow& names = grid[nameRow];
    for (size_t row = firstRecordRow; row < grid.size(); ++row) {
        const RawRow& cells = grid[row];
        if (keyColumn >= cells.size()) continue;
        CsvRecord& record = table[cells[keyColumn]];
        for (size_t column = 0; column < std::min(cells.size(), names.size()); ++column) {
            record[names[column]] = cells[column];
        }
    }
}

void CsvRawGridDataConvert::ProcessPortrait(const RawGrid& grid, CsvTable& table) {
    table.clear();
    if (kPortraitKeyRow >= grid.size()) return;
    const RawRow& keys = grid[kPortraitKeyRow];
    for (size_t column = kPortraitNameColumn + 1; column < keys.size(); ++column) {
        if (keys[column].empty()) continue;
        for (size_t row = kPortraitKeyRow; row < grid.size(); ++row) {
            const RawRow& cells = grid[row];
            if (column >= cells.size() || cells[kPortraitNameColumn].empty()) continue;
            table[keys[column]][cells[kPortraitNameColumn]] = cells[column];
        }
    }
}
