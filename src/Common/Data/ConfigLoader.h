#pragma once

#include <functional>
#include <string>

#include "Common/Data/CsvLoader.h"
#include "Common/Singleton.h"

/// Fills the configuration tables and `CfgGeneral` from the package's files, enciphered or plain.
class ConfigLoader : public Singleton<ConfigLoader> {
public:
    ConfigLoader();
    /// Its filter refers to it.
    ConfigLoader(const ConfigLoader&) = delete;
    ConfigLoader& operator=(const ConfigLoader&) = delete;

    /// A missing file, column or General row is reported, and its values stay empty.
    void Load();

    /// When set, called after each table with this loader and a `std::pair<int, int>` of the tables
    /// done and their total.
    std::function<void(void* loader, void* progress)> m_OnProgress;

private:
    CsvTable ReadTable(const std::string& path);

    CsvLoader m_CsvLoader;
    /// The file that the filter is given, for what it reports.
    std::string m_Reading;
};
