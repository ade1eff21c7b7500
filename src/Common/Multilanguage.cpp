#include "Common/Multilanguage.h"

#include "Common/Data/CsvRawGridDataConvert.h"
#include "Common/Data/ExcelXmlData.h"

namespace {

constexpr size_t kNameRow = CsvRawGridDataConvert::kLandscapeNameRow;
constexpr size_t kFirstLanguageColumn = 2;

}  // namespace

struct Multilanguage::Impl {
    CsvTable m_Table;
    std::string m_Language;
    std::vector<std::string> m_LanguageNames;
};

Multilanguage::Multilanguage() : m_Impl(std::make_unique<Impl>()) {}

Multilanguage::~Multilanguage() = default;

void Multilanguage::LoadFromExcelXml(const std::string& path) {
    ExcelXmlData workbook;
    workbook.Load(path);
    const auto sheet = workbook.GetResult().find("Language");
    if (sheet == workbook.GetResult().end() || sheet->second.size() <= kNameRow) return;

    CsvRawGridDataConvert::ToTableWithKey(sheet->second, m_Impl->m_Table);
    const RawRow& names = sheet->second[kNameRow];
    for (size_t column = kFirstLanguageColumn; column < names.size(); ++column) {
        if (!names[column].empty()) m_Impl->m_LanguageNames.push_back(names[column]);
    }
}

const std::string& Multilanguage::GetString(const std::string& key,
                                            const std::string& defaultText) const {
    const auto texts = m_Impl->m_Table.find(key);
    if (texts == m_Impl->m_Table.end()) return defaultText;
    const auto text = texts->second.find(m_Impl->m_Language);
    return text == texts->second.end() ? defaultText : text->second;
}

const std::vector<std::string>& Multilanguage::GetLoadedLanguageNames() const {
    return m_Impl->m_LanguageNames;
}

void Multilanguage::SetLanguage(const std::string& name) {
    m_Impl->m_Language = name;
}

const std::string& Multilanguage::GetLanguage() const {
    return m_Impl->m_Language;
}
