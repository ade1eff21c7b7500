// The converters of the three configuration tables, which differ only in their columns.

#include <set>

#include "Common/Data/CsvTableConvertAudio.h"
#include "Common/Data/CsvTableConvertGeneral.h"
#include "Common/Data/CsvTableConvertSensitiveWord.h"
#include "Common/Data/Parser.h"
#include "engine/base/Assets.h"

namespace {

using ColumnNames = std::set<std::string>;

/// Reads a record's fields by column name. One that is missing is noted and keeps its default.
class Fields {
public:
    Fields(const CsvRecord& record, ColumnNames& missing) : m_Record(record), m_Missing(missing) {}

    void Read(const std::string& column, std::string& value) {
        if (const std::string* text = Find(column)) Parser::ParseString(*text, value);
    }

    void Read(const std::string& column, bool& value) {
        if (const std::string* text = Find(column)) Parser::ParseBoolean(*text, value);
    }

private:
    const std::string* Find(const std::string& column) {
        const auto field = m_Record.find(column);
        if (field != m_Record.end()) return &field->second;
        m_Missing.insert(column);
        return nullptr;
    }

    const CsvRecord& m_Record;
    ColumnNames& m_Missing;
};

void ReadRow(Fields fields, CiGeneral& row) {
    fields.Read("Id", row.Id);
    fields.Read("UiAboutDisplayMode", row.UiAboutDisplayMode);
    fields.Read("PackageType", row.PackageType);
    fields.Read("UiQuitPopupMode", row.UiQuitPopupMode);
    fields.Read("StatisticalAppKey", row.StatisticalAppKey);
    fields.Read("StatisticalChannel", row.StatisticalChannel);
    fields.Read("ShowMoreGamesButton", row.ShowMoreGamesButton);
}

void ReadRow(Fields fields, CiSensitiveWord& row) {
    fields.Read("Id", row.Id);
}

void ReadRow(Fields fields, CiAudio& row) {
    fields.Read("Id", row.Id);
    fields.Read("FileName", row.FileName);
    fields.Read("IsBackground", row.IsBackground);
    fields.Read("IsLoop", row.IsLoop);
}

template <typename Table>
void ConvertRows(const char* tableName, const CsvTable& source, Table& table) {
    ColumnNames missing;
    for (const auto& [key, record] : source) {
        typename Table::mapped_type row;
        ReadRow(Fields(record, missing), row);
        table[row.Id] = row;
    }
    for (const std::string& column : missing) {
        engine::reportAssetError(tableName, "a row lacks the column " + column);
    }
}

}  // namespace

void CsvTableConvertGeneral::Convert(const CsvTable& source, TableGeneral& table) {
    ConvertRows("General table", source, table);
}

void CsvTableConvertSensitiveWord::Convert(const CsvTable& source, TableSensitiveWord& table) {
    ConvertRows("SensitiveWord table", source, table);
}

void CsvTableConvertAudio::Convert(const CsvTable& source, TableAudio& table) {
    ConvertRows("Audio table", source, table);
}
