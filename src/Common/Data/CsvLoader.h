#pragma once

#include <functional>
#include <string>

#include "Common/Data/CsvTable.h"

/// Reads a packaged CSV file into a table.
class CsvLoader {
public:
    /// A syntax error keeps the records before it. A file that is missing or names no orientation
    /// leaves `table` as it was.
    void Load(const std::string& path, CsvTable& table) const;

    /// When set, may rewrite the file's text before it is parsed.
    std::function<void(std::string& text)> m_DataFilter;
};
