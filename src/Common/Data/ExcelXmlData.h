#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Common/Data/RawGrid.h"

/// Reads the cell texts of a workbook saved as an Excel 2003 XML spreadsheet.
class ExcelXmlData {
public:
    using Sheets = std::unordered_map<std::string, RawGrid>;

    ExcelXmlData();
    ~ExcelXmlData();

    /// Parses a packaged file.
    void Load(const std::string& path);

    /// Replaces the sheets. Text that is not XML has none; a sheet that has no name or no table, or
    /// whose gaps and padding would take more empty cells than the workbook has left, is left out.
    void Parse(const std::string& text);

    /// The sheets by name, each padded with empty cells to a rectangle.
    const Sheets& GetResult() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};
