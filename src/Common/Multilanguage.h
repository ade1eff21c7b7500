#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Singleton.h"

/// The display texts by key and language. Until a workbook is loaded and a language is set, every
/// lookup gives the caller's default.
class Multilanguage : public Singleton<Multilanguage> {
public:
    Multilanguage();
    ~Multilanguage();

    /// Takes the texts of the workbook's sheet "Language", a landscape table with one language to a
    /// column from column C on. A workbook without such a sheet changes nothing.
    void LoadFromExcelXml(const std::string& path);

    /// The result may be `defaultText` itself, so copy it.
    const std::string& GetString(const std::string& key, const std::string& defaultText) const;

    /// In column order; each load appends its own.
    const std::vector<std::string>& GetLoadedLanguageNames() const;

    /// Any name is accepted, loaded or not.
    void SetLanguage(const std::string& name);
    const std::string& GetLanguage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};
