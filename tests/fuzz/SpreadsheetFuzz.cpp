// Any text parses within bounded memory, and every sheet converts to a table.

#include <cstdint>

#include "Common/Data/CsvRawGridDataConvert.h"
#include "Common/Data/ExcelXmlData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink({});
    ExcelXmlData workbook;
    workbook.Parse(std::string(data, data + size));
    for (const auto& [name, grid] : workbook.GetResult()) {
        CsvTable table;
        CsvRawGridDataConvert::ToTableWithKey(grid, table);
    }
    return 0;
}
