#include "Common/Data/ExcelXmlData.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

#include <tinyxml2.h>

#include "Common/Convert.h"
#include "Common/Data/DataReader.h"
#include "engine/base/Log.h"

namespace {

using tinyxml2::XMLElement;

/// How many empty rows and cells the gaps and padding of a workbook may add. A few bytes of
/// "ss:Index" could otherwise ask for all the memory there is, and a few hundred worksheets that
/// each ask for a sheet's worth would too.
constexpr int64_t kMostFillers = 1'000'000;

/// How many rows of a sheet have each length, so that what padding them takes is counted without
/// going through them: a sheet may be a million rows long, and its name may come back many times.
using Lengths = std::map<size_t, int64_t>;

int64_t MissingCells(const Lengths& lengths, int64_t width) {
    int64_t missing = 0;
    for (auto length = lengths.begin();
         length != lengths.end() && static_cast<int64_t>(length->first) < width; ++length) {
        missing += (width - static_cast<int64_t>(length->first)) * length->second;
    }
    return missing;
}

/// Moves `number` on to the element's "ss:Index", and gives how many places that passes over.
int64_t GapBefore(const XMLElement& element, int64_t& number) {
    const char* text = element.Attribute("ss:Index");
    if (!text) return 0;
    const int64_t index = Convert::ToInt32(text);
    const int64_t gap = std::max<int64_t>(index - number, 0);
    number = index;
    return gap;
}

/// The empty rows and cells that reading `table` onto the rows of `earlier` lengths would add with
/// its gaps and padding. Once they pass `most`, it stops counting and gives a number above it, so
/// that a sheet that is to be left out costs no more than reading its text.
int64_t FillersOf(const XMLElement& table, const Lengths& earlier, int64_t most) {
    int64_t fillers = 0;
    int64_t rows = 0;
    int64_t cells = 0;
    int64_t width = 0;
    int64_t number = 1;
    for (auto* row = table.FirstChildElement("Row"); row && fillers <= most;
         row = row->NextSiblingElement("Row"), ++number) {
        const int64_t gap = GapBefore(*row, number);
        fillers += gap;
        rows += gap + 1;
        int64_t length = 0;
        int64_t column = 1;
        for (auto* cell = row->FirstChildElement("Cell"); cell && fillers <= most;
             cell = cell->NextSiblingElement("Cell"), ++column) {
            const int64_t cellGap = GapBefore(*cell, column);
            fillers += cellGap;
            length += cellGap + 1;
        }
        cells += length;
        width = std::max(width, length);
    }
    if (fillers > most) return fillers;
    return fillers + rows * width - cells + MissingCells(earlier, width);
}

/// What the reading of one workbook has left of its allowance of fillers, and the row lengths of
/// each sheet read so far, by name.
struct Reading {
    int64_t fillersLeft = kMostFillers;
    std::unordered_map<std::string, Lengths> lengths;
};

}  // namespace

class ExcelXmlData::Impl {
public:
    void Load(const std::string& path) { Parse(DataReader::GetString(path)); }

    void Parse(const std::string& text) {
        m_Result.clear();
        tinyxml2::XMLDocument document;
        if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return;
        if (!document.RootElement()) return;

        Reading reading;
        for (auto* sheet = document.RootElement()->FirstChildElement("Worksheet"); sheet;
             sheet = sheet->NextSiblingElement("Worksheet")) {
            ParseSheet(*sheet, reading);
        }
    }

    /// Appends the worksheet's rows, gaps and all, to the grid of its name, and pads every row of
    /// that grid to the widest of this worksheet's. A worksheet without a name or a table is left
    /// out, and so is one whose gaps and padding would take more fillers than are left: that is
    /// counted before any of its rows is made.
    void ParseSheet(const XMLElement& worksheet, Reading& reading) {
        const char* name = worksheet.Attribute("ss:Name");
        const XMLElement* table = worksheet.FirstChildElement("Table");
        if (!name || !table) return;
        // A sheet of the same name appends to the earlier one, and pads its rows too.
        Lengths& lengths = reading.lengths[name];
        const int64_t fillers = FillersOf(*table, lengths, reading.fillersLeft);
        if (fillers > reading.fillersLeft) {
            engine::log(
                "the worksheet %s is skipped: its gaps take more empty cells than the workbook "
                "has left",
                name);
            return;
        }
        reading.fillersLeft -= fillers;

        RawGrid& grid = m_Result[name];
        const size_t first = grid.size();
        size_t width = 0;
        int64_t number = 1;
        for (auto* row = table->FirstChildElement("Row"); row;
             row = row->NextSiblingElement("Row"), ++number) {
            grid.resize(grid.size() + GapBefore(*row, number));
            width = std::max(width, grid.emplace_back(ParseRow(*row)).size());
        }

        // The earlier rows are gone through only when some are too short.
        const bool earlierShort = !lengths.empty() && lengths.begin()->first < width;
        for (size_t row = earlierShort ? 0 : first; row < grid.size(); ++row) {
            grid[row].resize(std::max(width, grid[row].size()));
        }
        auto widened = static_cast<int64_t>(grid.size() - first);
        for (auto length = lengths.begin(); length != lengths.end() && length->first < width;
             length = lengths.erase(length)) {
            widened += length->second;
        }
        if (widened > 0) lengths[width] += widened;
    }

    /// The row's cell texts, with an empty one for each place that its cells' "ss:Index" passes
    /// over and for a cell without data.
    static RawRow ParseRow(const XMLElement& row) {
        RawRow cells;
        int64_t column = 1;
        for (auto* cell = row.FirstChildElement("Cell"); cell;
             cell = cell->NextSiblingElement("Cell"), ++column) {
            cells.resize(cells.size() + GapBefore(*cell, column));
            const XMLElement* data = cell->FirstChildElement("Data");
            cells.emplace_back(data && data->GetText() ? data->GetText() : "");
        }
        return cells;
    }

    Sheets m_Result;
};

ExcelXmlData::ExcelXmlData() : m_Impl(std::make_unique<Impl>()) {}

ExcelXmlData::~ExcelXmlData() = default;

void ExcelXmlData::Load(const std::string& path) {
    m_Impl->Load(path);
}

void ExcelXmlData::Parse(const std::string& text) {
    m_Impl->Parse(text);
}

const ExcelXmlData::Sheets& ExcelXmlData::GetResult() const {
    return m_Impl->m_Result;
}
