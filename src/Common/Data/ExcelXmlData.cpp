#include "Common/Data/ExcelXmlData.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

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

int64_t MissingCells(std::span<const RawRow> rows, size_t width) {
    int64_t missing = 0;
    for (const RawRow& row : rows) missing += width - std::min(width, row.size());
    return missing;
}

}  // namespace

class ExcelXmlData::Impl {
public:
    void Load(const std::string& path) { Parse(DataReader::GetString(path)); }

    void Parse(const std::string& text) {
        m_Result.clear();
        m_FillersLeft = kMostFillers;
        tinyxml2::XMLDocument document;
        if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return;
        if (!document.RootElement()) return;

        for (auto* sheet = document.RootElement()->FirstChildElement("Worksheet"); sheet;
             sheet = sheet->NextSiblingElement("Worksheet")) {
            const char* name = sheet->Attribute("ss:Name");
            const XMLElement* table = sheet->FirstChildElement("Table");
            if (name && table && !ParseSheet(name, *table)) {
                engine::log(
                    "the worksheet %s is skipped: its gaps take more empty cells than the "
                    "workbook has left",
                    name);
            }
        }
    }

    Sheets m_Result;

private:
    /// Appends to an earlier sheet of the same name. False, adding nothing and giving back the
    /// fillers it took, when they run out: a sheet that is left out costs the others nothing.
    bool ParseSheet(const std::string& name, const XMLElement& table) {
        const int64_t fillers_before = m_FillersLeft;
        if (ReadSheet(name, table)) return true;
        m_FillersLeft = fillers_before;
        return false;
    }

    bool ReadSheet(const std::string& name, const XMLElement& table) {
        RawGrid rows;
        size_t width = 0;
        int64_t number = 1;
        for (auto* row = table.FirstChildElement("Row"); row;
             row = row->NextSiblingElement("Row"), ++number) {
            if (!FillGap(*row, number, rows) || !ParseRow(*row, rows.emplace_back())) return false;
            width = std::max(width, rows.back().size());
        }

        int64_t padding = MissingCells(rows, width);
        if (m_Result.contains(name)) padding += MissingCells(m_Result[name], width);
        if (!TakeFillers(padding)) return false;

        RawGrid& grid = m_Result[name];
        std::ranges::move(rows, std::back_inserter(grid));
        for (RawRow& row : grid) row.resize(std::max(width, row.size()));
        return true;
    }

    bool ParseRow(const XMLElement& row, RawRow& cells) {
        int64_t number = 1;
        for (auto* cell = row.FirstChildElement("Cell"); cell;
             cell = cell->NextSiblingElement("Cell"), ++number) {
            if (!FillGap(*cell, number, cells)) return false;
            const XMLElement* data = cell->FirstChildElement("Data");
            cells.emplace_back(data && data->GetText() ? data->GetText() : "");
        }
        return true;
    }

    /// Moves `number` to the element's "ss:Index", adding an empty item for each one it passes.
    bool FillGap(const XMLElement& element, int64_t& number, auto& items) {
        const char* text = element.Attribute("ss:Index");
        if (!text) return true;
        const int64_t index = Convert::ToInt32(text);
        const auto gap = std::max<int64_t>(index - number, 0);
        if (!TakeFillers(gap)) return false;
        items.resize(items.size() + gap);
        number = index;
        return true;
    }

    bool TakeFillers(int64_t count) {
        if (count > m_FillersLeft) return false;
        m_FillersLeft -= count;
        return true;
    }

    int64_t m_FillersLeft = 0;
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
