// Any text parses and converts, and what was parsed survives being written out and parsed again.

#include <cstdint>
#include <cstdlib>

#include "Common/Data/Csv.h"
#include "Common/Data/CsvRawGridDataConvert.h"

namespace {

// Parses arbitrary text as CSV, runs the table converters on the grid, and then writes the grid
// out fully quoted to check that a second parse gives the same cells.
std::string quoted(const RawGrid& grid) {
    std::string text;
    for (const RawRow& row : grid) {
        for (const std::string& cell : row) {
            text += '"';
            // A quote inside a cell is doubled, so a"b is written as "a""b".
            for (const char byte : cell) text.append(byte == '"' ? 2 : 1, byte);
            text += "\",";
        }
        // Turns the comma after the row's last cell into the line end.
        text.back() = '\n';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Csv csv;
    csv.Parse(std::string(data, data + size));

    CsvTable table;
    CsvRawGridDataConvert::ToTableWithKey(csv.GetGridData(), table);
    CsvRawGridDataConvert::ProcessLandscape(csv.GetGridData(), table, size % 3, 2, 3);
    CsvRawGridDataConvert::ProcessPortrait(csv.GetGridData(), table);

    Csv again;
    again.Parse(quoted(csv.GetGridData()));
    if (!again.m_Error.empty() || again.GetGridData() != csv.GetGridData()) std::abort();
    return 0;
}
