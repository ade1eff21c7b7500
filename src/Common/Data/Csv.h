#pragma once

#include <string>

#include "Common/Data/RawGrid.h"

/// A strict CSV parser: records end with LF or CR LF, nothing is trimmed, a blank line is an error.
class Csv {
public:
    /// An error ends the parse; the records before it stay in the grid.
    void Parse(const std::string& text);

    /// Parses the file at a plain file-system path; one that cannot be read counts as empty.
    void Load(const std::string& path);

    /// Leaves `out` as it was when the file cannot be read.
    static void ReadAll(const std::string& path, std::string& out);

    const RawGrid& GetGridData() const { return m_GridData; }

    RawGrid m_GridData;

    /// What stopped the last parse, in the GBK code page; empty when nothing did.
    std::string m_Error;
};
