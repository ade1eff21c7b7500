#include "Common/Data/CsvLoader.h"

#include "Common/Data/Csv.h"
#include "Common/Data/CsvRawGridDataConvert.h"
#include "Common/Data/DataReader.h"

void CsvLoader::Load(const std::string& path, CsvTable& table) const {
    std::string text = DataReader::GetString(path);
    if (m_DataFilter) m_DataFilter(text);
    Csv csv;
    csv.Parse(text);
    CsvRawGridDataConvert::ToTableWithKey(csv.GetGridData(), table);
}
