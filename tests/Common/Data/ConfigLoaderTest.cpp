/*
 * Loads the general, sensitive word and audio tables through `ConfigLoader`, first from the real
 * package and then from plain files that a test writes itself, and checks how `Parser` reads
 * single values. The tables and the loader are singletons shared by the tests, so each test calls
 * `Load` before it looks at a table. Problems in a file are expected in the log, while the tables
 * keep whatever could be read.
 */
#include <gtest/gtest.h>

#include "Common/Data/CfgGeneral.h"
#include "Common/Data/ConfigLoader.h"
#include "Common/Data/DataReader.h"
#include "Common/Data/OrvelaneDataCryptBase.h"
#include "Common/Data/Parser.h"
#include "Common/Data/TableAudio.h"
#include "Common/Data/TableGeneral.h"
#include "Common/Data/TableSensitiveWord.h"
#include "engine/base/Assets.h"
#include "support/LogCapture.h"
#include "support/TempPackage.h"

namespace {

/// Stands in for the package with plain tables of the test's own.
class PlainTables : public testing::Test {
protected:
    // Puts the orientation and a line of notes in front, so `rows` begins with the column names.
    // The files are not enciphered, which the loader must accept as well.
    void write(const std::string& name, const std::string& rows) const {
        folder.write("orvelane/config/" + name, "FieldOrientation=Landscape\nnotes\n" + rows);
    }

    const TempPackage folder;
    const LogCapture log;
    // Refers to the shared object itself, so it shows what a later `Load` fills in.
    const CfgGeneral& general = *CfgGeneral::GetInstance();
};

}  // namespace

TEST(ConfigLoader, ThePackagedTablesAreEncipheredAndSuitADesktop) {
    // The count may already have been raised by earlier tests, so the tests compare it with its
    // value at the start.
    const int errors = engine::assetErrorCount();
    for (const std::string name : {"general", "sensitive_word", "audio"}) {
        const std::string file = DataReader::GetString("orvelane/config/" + name + ".csv");
        EXPECT_TRUE(OrvelaneDataCryptBase::IsEncrypted(file)) << name;
        // The column marker would be readable here if the file were stored as plain text.
        EXPECT_EQ(file.find("FieldOrientation"), std::string::npos) << name;
    }
    ConfigLoader::GetInstance()->Load();

    EXPECT_EQ(engine::assetErrorCount(), errors);
    EXPECT_EQ(CfgGeneral::GetInstance()->UiQuitPopupMode, "Window");
    EXPECT_FALSE(CfgGeneral::GetInstance()->ShowMoreGamesButton);
    EXPECT_TRUE(TableSensitiveWord::GetInstance()->contains("Viagra"));
    EXPECT_TRUE(TableAudio::GetInstance()->at("music_menu").IsLoop);
}

TEST_F(PlainTables, FillEveryFieldAndReportProgress) {
    // The settings must come from the row with Id 1, which is deliberately not the first. Its
    // "yes" counts as true, because just "false" and "0" are false.
    write("general.csv",
          "Id,UiAboutDisplayMode,PackageType,UiQuitPopupMode,StatisticalAppKey,StatisticalChannel,"
          "ShowMoreGamesButton\n"
          "2,,,,,,0\n"
          "1,QZ,Channel,Tesk,key,shop,yes\n");
    write("sensitive_word.csv", "Id\nturnip\n");
    // Columns are found by name: they stand in another order here, and the extra one, Row, must
    // not cause a log message.
    write("audio.csv", "Row,IsLoop,IsBackground,FileName,Id\n7,FALSE,1,jingle.ogg,jingle\n");
    ConfigLoader& loader = *ConfigLoader::GetInstance();
    std::vector<std::pair<int, int>> reports;
    loader.m_OnProgress = [&](void* sender, void* progress) {
        EXPECT_EQ(sender, &loader);
        reports.push_back(*static_cast<std::pair<int, int>*>(progress));
    };
    loader.Load();

    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(reports, (decltype(reports){{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(TableGeneral::GetInstance()->size(), 2u);
    EXPECT_EQ(std::tie(general.Id, general.UiAboutDisplayMode, general.PackageType,
                       general.UiQuitPopupMode, general.StatisticalAppKey,
                       general.StatisticalChannel, general.ShowMoreGamesButton),
              std::make_tuple("1", "QZ", "Channel", "Tesk", "key", "shop", true));
    EXPECT_TRUE(TableSensitiveWord::GetInstance()->contains("turnip"));
    const CiAudio& jingle = TableAudio::GetInstance()->at("jingle");
    EXPECT_EQ(std::tie(jingle.FileName, jingle.IsBackground, jingle.IsLoop),
              std::make_tuple("jingle.ogg", true, false));
}

TEST_F(PlainTables, WhatIsMissingIsLoggedAndStaysEmpty) {
    // Lacks most columns as well as the row with Id 1; audio.csv is not written at all.
    write("general.csv", "Id,PackageType\n2,Channel\n");
    write("sensitive_word.csv", "Id\nturnip\n");
    ConfigLoader::GetInstance()->Load();

    EXPECT_TRUE(log.contains("lacks the column ShowMoreGamesButton"));
    // `Parser` would read an empty text as true, so false shows that a missing column is not
    // treated as an empty cell.
    EXPECT_FALSE(TableGeneral::GetInstance()->at("2").ShowMoreGamesButton);
    EXPECT_TRUE(log.contains("no row has the Id 1"));
    // "Channel" belongs to row 2 and must not slip into the settings.
    EXPECT_EQ(general.PackageType, "");
    EXPECT_TRUE(log.contains("audio.csv: missing"));
    EXPECT_TRUE(TableAudio::GetInstance()->empty()) << "it took the rows of the file before it";
}

TEST_F(PlainTables, ACutOffTableKeepsItsWholeRowsAndGarbageGivesNone) {
    // Written directly, without the two leading lines of `write`, so the file is really empty.
    folder.write("orvelane/config/general.csv", "");
    // The quote is never closed, so this last record is dropped and "turnip" is kept.
    write("sensitive_word.csv", "Id\nturnip\n\"swe");
    folder.write("orvelane/config/audio.csv", "\xFF\xFE,\x01\n");
    ConfigLoader::GetInstance()->Load();

    EXPECT_TRUE(TableGeneral::GetInstance()->empty());
    EXPECT_EQ(TableSensitiveWord::GetInstance()->size(), 1u);
    EXPECT_TRUE(log.contains("sensitive_word.csv: cut off in its last row"));
    EXPECT_TRUE(TableAudio::GetInstance()->empty());
    // An empty file and one without an orientation line give no rows, but neither counts as cut
    // off.
    EXPECT_FALSE(log.contains("general.csv: cut off") || log.contains("audio.csv: cut off"));
}

TEST(Parser, OnlyFalseAndZeroAreFalse) {
    bool value = true;
    for (const char* text : {"", "no", "off", "1", " false", "00"}) {
        // The assignment yields `value` itself, which is passed on preset to the opposite of the
        // expected result, so a parser that writes nothing fails. The text is compared whole: "
        // false" and "00" are true.
        Parser::ParseBoolean(text, value = false);
        EXPECT_TRUE(value) << text;
    }
    for (const char* text : {"false", "FALSE", "False", "0"}) {
        Parser::ParseBoolean(text, value = true);
        EXPECT_FALSE(value) << text;
    }
}

TEST(Parser, NumbersEndAtTheFirstOtherCharacter) {
    // Leading blanks are skipped. For " -2.5x" the whole number ends at the point and gives -2,
    // while the real one goes on to the x and gives -2.5. Without digits the result is 0, not the
    // preset 99.
    const std::tuple<const char*, int, float> cases[] = {
        {"", 0, 0.0f}, {"abc", 0, 0.0f}, {"12abc", 12, 12.0f}, {" -2.5x", -2, -2.5f}};
    for (const auto& [text, expectedWhole, expectedReal] : cases) {
        int whole = 99;
        float real = 99;
        Parser::ParseInt(text, whole);
        Parser::ParseFloat(text, real);
        EXPECT_EQ(whole, expectedWhole) << text;
        EXPECT_EQ(real, expectedReal) << text;
    }
}
