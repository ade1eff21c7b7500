/*
 * Follows a table from text to records: `Csv` splits text into a grid, `CsvRawGridDataConvert`
 * turns the grid into rows found by key, and `CsvLoader` does both for a file, with a filter in
 * front. The tests fix what happens to repeated keys, missing names, blank lines and broken
 * quotes.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "Common/Data/Csv.h"
#include "Common/Data/CsvLoader.h"
#include "Common/Data/CsvRawGridDataConvert.h"
#include "support/TempDataDir.h"

using namespace std::string_literals;

namespace {

// Turns the parser's GBK messages into UTF-8, so that they can be compared with the literals
// below.
std::string fromGbk(std::string gbk) {
    // Twice the size is enough: a two-byte GBK character needs at most three bytes in UTF-8, and
    // an ASCII one needs one.
    std::string text(gbk.size() * 2, '\0');
    char* in = gbk.data();
    char* out = text.data();
    size_t inLeft = gbk.size();
    size_t outLeft = text.size();
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // `iconv` lowers `outLeft` as it writes, so the difference is the length of the result.
    return text.substr(0, text.size() - outLeft);
}

// The default table holds an old row, which reveals whether the conversion cleared it.
CsvTable convert(const std::string& text, CsvTable table = {{"old", {}}}) {
    Csv csv;
    csv.Parse(text);
    CsvRawGridDataConvert::ToTableWithKey(csv.GetGridData(), table);
    return table;
}

}  // namespace

TEST(Csv, SplitsRecordsAndFields) {
    // A line end at the end of the text opens no further record, but a comma there does open an
    // empty field. Quotes have a meaning only at the start of a field, and a lone \r is accepted
    // as the very last character.
    const std::pair<std::string, RawGrid> cases[] = {
        {"", {}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"a,,\n,b\r\nc,", {{"a", "", ""}, {"", "b"}, {"c", ""}}},
        {"\"x,y\r\nz\",\"say \"\"hi\"\"\"\r\n\"\"", {{"x,y\r\nz", "say \"hi\""}, {""}}},
        {"ab\"c, \"d\" ,\0\xFF\n"s, {{"ab\"c", " \"d\" ", "\0\xFF"s}}},
        {"a\nb,c\r", {{"a"}, {"b", "c"}}},
        {"a,\r", {{"a", ""}}},
        {"\"a\"\r", {{"a"}}},
    };
    Csv csv;
    // Leaves both records and a blank-line error behind, which the next `Parse` must clear, even
    // for empty text.
    csv.Parse("left\nover\n\n");
    for (const auto& [text, grid] : cases) {
        csv.Parse(text);
        EXPECT_EQ(csv.GetGridData(), grid) << text;
        EXPECT_EQ(csv.m_Error, "") << text;
    }
}

TEST(Csv, AnErrorIsNamedAndKeepsOnlyTheRecordsBeforeIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"\r\nb", "语法错误：有空行"},
        {"\n", "语法错误：有空行"},
        {"b,\"abc\"d\ne",
         "语法错误： 转义字符 \" 不能完成转义 或 引号字段结尾引号没有紧贴字段分隔符"},
        {"b\rc\n", "语法错误： 行分隔用了回车 \\r。但未使用回车换行 \\r\\n "},
        {"\"b\"\rc\n", "语法错误： 行分隔用了回车 \\r。但未使用回车换行 \\r\\n "},
        {"b,\"abc\"\"\n", "语法错误： 引号字段未闭合"},
    };
    for (const auto& [rest, error] : cases) {
        Csv csv;
        // The good record "a" comes first and must survive. Fields already read in the broken
        // record, such as "b", must not.
        csv.Parse("a\n" + rest);
        EXPECT_EQ(csv.GetGridData(), RawGrid{{"a"}}) << rest;
        EXPECT_EQ(fromGbk(csv.m_Error), error) << rest;
    }
}

TEST(Csv, AFileThatIsMissingParsesAsEmpty) {
    const TempDataDir folder;
    folder.write("table", "a\n");
    Csv csv;

    csv.Load(folder.path() + "table");
    EXPECT_EQ(csv.GetGridData(), RawGrid{{"a"}});
    // Uses the same object again, so the records of the first file have to disappear.
    csv.Load(folder.path() + "missing");
    EXPECT_TRUE(csv.GetGridData().empty());
}

TEST(CsvTable, LandscapeRowsAreRecordsAndRepeatedKeysMerge) {
    const CsvTable expected = {
        {"a", {{"Id", "a"}, {"x", "5"}, {"", "2"}}},
        {"", {{"Id", ""}, {"x", "7"}, {"", "6"}}},
    };
    // The later of two equal columns wins, so "a" first gets x = 3; its second row then sets x to
    // 5 and leaves the unnamed column at 2. The empty key is a key like any other, and the cell
    // beyond the names is dropped.
    EXPECT_EQ(convert("FieldOrientation=Landscape\n"
                      "notes,more notes\n"
                      "Id,x,,x\n"
                      "a,1,2,3\n"
                      ",4,6,7,beyond the names\n"
                      "a,5\n"),
              expected);
}

TEST(CsvTable, PortraitColumnsAreRecordsAndNamelessCellsAreSkipped) {
    const CsvTable expected = {
        {"a", {{"Id", "a"}, {"x", "4"}, {"short", "5"}}},
        {"b", {{"Id", "b"}, {"x", "3"}}},
    };
    // The first column holds notes and the second the names. Column "a" appears twice, so x is 1
    // and then 4. The column without a key and the line without a name are skipped, and the short
    // line reaches just the first "a".
    EXPECT_EQ(convert("FieldOrientation=Portrait,unread,unread\n"
                      "note,Id,a,,b,a\n"
                      "note,x,1,2,3,4,beyond the keys\n"
                      "note,,no,name,at,all\n"
                      "only a note\n"
                      "note,short,5\n"),
              expected);
}

TEST(CsvTable, OnlyAKnownOrientationClearsTheTable) {
    const CsvTable untouched = {{"old", {}}};
    EXPECT_EQ(convert(""), untouched);
    // The orientation is case-sensitive, and an unknown one leaves the table as it was.
    EXPECT_EQ(convert("fieldorientation=landscape\n-\nId\na"), untouched);
    EXPECT_EQ(convert("FieldOrientation=Landscape"), CsvTable());
    EXPECT_EQ(convert("FieldOrientation=Portrait"), CsvTable());
}

TEST(CsvLoader, FiltersTheTextAndConvertsWhatPrecedesAnError) {
    const TempDataDir folder;
    // The filter's text completes the empty first line, which would otherwise be a blank-line
    // error. The later blank line stops the parser, so "kept" is converted and "lost" is not.
    folder.write("table", "\n-\nId\nkept\n\nlost\n");
    CsvLoader loader;
    loader.m_DataFilter = [](std::string& text) { text.insert(0, "FieldOrientation=Landscape"); };

    CsvTable table;
    loader.Load(folder.path() + "table", table);
    EXPECT_EQ(table, (CsvTable{{"kept", {{"Id", "kept"}}}}));
}
