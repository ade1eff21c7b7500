#include "Common/Data/ConfigLoader.h"

#include <cassert>
#include <utility>

#include "Common/Data/CfgGeneral.h"
#include "Common/Data/ConfigCipher.h"
#include "Common/Data/CsvTableConvertAudio.h"
#include "Common/Data/CsvTableConvertGeneral.h"
#include "Common/Data/CsvTableConvertSensitiveWord.h"
#include "Common/Data/OrvelaneDataDecryption.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"

namespace {

constexpr char kGeneralPath[] = "orvelane/config/general.csv";
constexpr char kSensitiveWordPath[] = "orvelane/config/sensitive_word.csv";
constexpr char kAudioPath[] = "orvelane/config/audio.csv";
constexpr int kTableCount = 3;

void Decipher(std::string& text) {
    OrvelaneDataDecryption cipher;
    UseConfigurationKey(cipher);
    std::string plain;
    if (cipher.Decrypt(text, plain)) text = std::move(plain);
}

/// Each of the package's tables ends its last row with a line end, so one that ends without was cut
/// off.
void ReportCutOff(const std::string& path, const std::string& text) {
    if (!text.empty() && !text.ends_with('\n'))
        engine::reportAssetError(path, "cut off in its last row");
}

void ChooseGeneralRow() {
    const TableGeneral& table = *TableGeneral::GetInstance();
    const auto row = table.find("1");
    if (row == table.end()) return engine::reportAssetError(kGeneralPath, "no row has the Id 1");
    static_cast<CiGeneral&>(*CfgGeneral::GetInstance()) = row->second;
}

}  // namespace

ConfigLoader::ConfigLoader() {
    // Set once: the file being read is named by the loader, so nothing here outlives a read.
    m_CsvLoader.m_DataFilter = [this](std::string& text) {
        Decipher(text);
        ReportCutOff(m_Reading, text);
    };
}

void ConfigLoader::Load() {
    std::pair<int, int> Progress(0, kTableCount);
    const auto advance = [&] {
        ++Progress.first;
        if (m_OnProgress) m_OnProgress(this, &Progress);
    };

    CsvTableConvertGeneral::Convert(ReadTable(kGeneralPath), *TableGeneral::GetInstance());
    ChooseGeneralRow();
    advance();

    CsvTableConvertSensitiveWord::Convert(ReadTable(kSensitiveWordPath),
                                          *TableSensitiveWord::GetInstance());
    advance();

    CsvTableConvertAudio::Convert(ReadTable(kAudioPath), *TableAudio::GetInstance());
    advance();

    assert(Progress.first == Progress.second);
}

CsvTable ConfigLoader::ReadTable(const std::string& path) {
    if (!engine::files::exists(engine::files::assetPath(path))) {
        engine::reportAssetError(path, "missing");
    }
    // The file is read once: its deciphered text is checked on its way to the parser.
    m_Reading = path;
    // A table of its own for each file, as an unusable file would leave the last one's records.
    CsvTable table;
    m_CsvLoader.Load(path, table);
    return table;
}
