/*
 * Feeds small XML workbooks to the parser and compares the map from sheet name to grid of strings
 * that comes back. Two helpers wrap rows into a worksheet and worksheets into a workbook, so a
 * test spells out little more than rows. The first tests settle where cells land. The later ones
 * bound the blank rows and cells that an ss:Index may call for, since a few bytes of text can ask
 * for millions. Those bounds are checked by result, log, processor time and, in a child process,
 * peak memory.
 */
#include <ctime>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Common/Data/ExcelXmlData.h"
#include "harness/ChildProcess.h"
#include "support/LogCapture.h"

using Sheets = ExcelXmlData::Sheets;

namespace {

std::string sheet(const std::string& name, const std::string& rows) {
    return "<Worksheet ss:Name='" + name + "'><Table>" + rows + "</Table></Worksheet>";
}

Sheets parse(const std::string& worksheets) {
    ExcelXmlData workbook;
    workbook.Parse("<?xml version='1.0'?><Workbook>" + worksheets + "</Workbook>");
    return workbook.GetResult();
}

const std::string kRowOfX = "<Row><Cell><Data>x</Data></Cell></Row>";

}  // namespace

TEST(ExcelXmlData, IndexesLeaveGapsAndRowsArePaddedToTheWidest) {
    const std::string rows = R"(
        <Column/>
        <Row><Cell><Data> a &amp; b </Data></Cell><Cell/><Cell><Data/></Cell></Row>
        <Row ss:Index="4"><Cell ss:Index="3"><Data>c</Data></Cell><Cell><Data>d</Data></Cell></Row>
        <Row ss:Index="1"><Cell><ss:Data>prefixed</ss:Data></Cell></Row>
        <Row ss:Index="3"><Cell/><Cell ss:Index="1"><Data>e</Data></Cell></Row>)";
    const RawRow empty(4);
    // Rows 2 and 3 fill the gap before index 4. An index that goes back still adds its row at the
    // end but resets the count: index 1 gives the fifth row, blank because ss:Data is not read,
    // and index 3 then leaves one blank row before the seventh. Cells do the same, so "e" lands
    // second.
    const RawGrid grid = {{" a & b ", "", "", ""}, empty, empty, {"", "", "c", "d"}, empty, empty,
                          {"", "e", "", ""}};

    EXPECT_EQ(parse(sheet("A", rows) + sheet("B", kRowOfX)), (Sheets{{"A", grid}, {"B", {{"x"}}}}));
}

TEST(ExcelXmlData, ASheetOfTheSameNameAppendsItsRows) {
    const std::string narrow = sheet("A", kRowOfX);
    const std::string wide = sheet("A", "<Row><Cell/><Cell/></Row>");

    // A merge widens the rows already there to the width of the new sheet, while narrower new rows
    // stay as they are: the first x gains a cell, the last does not.
    EXPECT_EQ(parse(narrow + wide + narrow).at("A"), (RawGrid{{"x", ""}, {"", ""}, {"x"}}));
}

TEST(ExcelXmlData, WhatIsNoWorkbookOrNoSheetGivesNothing) {
    EXPECT_EQ(parse("<Worksheet><Table/></Worksheet><Worksheet ss:Name='A'/>"), Sheets());

    for (const char* text : {"", "<!-- no root -->", "<Workbook><Worksheet ss:Name='A'><Table/>"}) {
        ExcelXmlData workbook;
        // A result from an earlier parse shows whether a failed one clears it.
        workbook.Parse("<Workbook>" + sheet("Earlier", kRowOfX) + "</Workbook>");
        workbook.Parse(text);
        EXPECT_EQ(workbook.GetResult(), Sheets()) << text;
    }
}

TEST(ExcelXmlData, ASheetWithHugeGapsIsSkippedAndLogged) {
    // 4294967298 is 2 to the power 32 plus 2, which cut to 32 bits would pass for column 2. The
    // negative index makes the step to 1 the huge gap. In the last case either gap is small, but
    // 60000 rows padded to 60000 cells come to 3.6 billion.
    for (const char* rows : {
             "<Row ss:Index='2000000000'/>",
             "<Row><Cell ss:Index='4294967298'/></Row>",
             "<Row ss:Index='-99999999999999999999'/><Row ss:Index='1'/>",
             "<Row ss:Index='60000'><Cell ss:Index='60000'/></Row>",
         }) {
        const LogCapture log;
        EXPECT_EQ(parse(sheet("Huge", rows) + sheet("B", kRowOfX)), (Sheets{{"B", {{"x"}}}}));
        EXPECT_TRUE(log.contains("Huge")) << rows;
    }
}

TEST(ExcelXmlData, ASkippedSheetGivesBackTheGapsItTook) {
    // The first sheet spends all but one of the fillers before it asks for too many.
    const std::string spent = "<Row ss:Index='1000000'/><Row><Cell ss:Index='3'/></Row>";
    // Two rows and a cell are missing. These three fillers fit only if the 999,999 of the skipped
    // sheet are free again.
    const std::string gap = "<Row ss:Index='3'><Cell ss:Index='2'><Data>x</Data></Cell></Row>";
    const LogCapture log;

    const RawGrid grid = {{"", ""}, {"", ""}, {"", "x"}};
    EXPECT_EQ(parse(sheet("Spent", spent) + sheet("Gap", gap)), (Sheets{{"Gap", grid}}));
    EXPECT_TRUE(log.contains("Spent"));
}

TEST(ExcelXmlData, TheSheetsOfAWorkbookShareOneAllowanceOfGaps) {
    // One such sheet needs 599,999 blank rows; two need 1,199,998, above the limit of a million.
    const std::string large = "<Row ss:Index='600000'/>";
    const LogCapture log;

    const Sheets sheets = parse(sheet("First", large) + sheet("Second", large) +
                                sheet("Plain", kRowOfX) + sheet("Third", large));
    EXPECT_EQ(sheets.at("First").size(), 600'000u);
    EXPECT_EQ(sheets.at("Plain"), (RawGrid{{"x"}}));
    EXPECT_FALSE(sheets.contains("Second") || sheets.contains("Third"));
    EXPECT_TRUE(log.contains("Second") && log.contains("Third"));

    // Parsing again starts with the whole allowance.
    ExcelXmlData workbook;
    for (int time = 0; time < 2; ++time) {
        workbook.Parse("<Workbook>" + sheet("First", large) + "</Workbook>");
        EXPECT_EQ(workbook.GetResult().at("First").size(), 600'000u);
    }
}

// A hundred kilobytes or so of sheets, each of which costs next to nothing to read or to leave out.
TEST(ExcelXmlData, ManySheetsOfLargeGapsTakeLittleTime) {
    // The sheets share a name and so merge into one entry; work that grows with the rows already
    // there would be repeated for each of them.
    const auto many = [](int count, const std::string& rows) {
        std::string sheets;
        for (int i = 0; i < count; ++i) sheets += sheet("Long", rows);
        return sheets;
    };
    const std::string million = sheet("Long", "<Row ss:Index='1000000'/>");
    const struct {
        const char* what;
        std::string sheets;
        size_t longRows;
    } cases[] = {
        // Their rows would be made before the second gap proved one too many.
        {"each has a gap that fits and one that does not",
         many(1000, "<Row ss:Index='999999'/><Row ss:Index='1000003'/>"), 0},
        // Widening the long sheet would take a million empty cells.
        {"each would widen a long sheet", million + many(2500, kRowOfX), 1'000'000},
        {"each adds nothing to a long sheet", million + many(4000, ""), 1'000'000},
    };
    for (const auto& [what, sheets, longRows] : cases) {
        ASSERT_GT(sheets.size(), 90'000u) << what;
        const LogCapture log;
        // This is processor time, so waiting for other processes does not count.
        const std::clock_t start = std::clock();
        const Sheets result = parse(sheets + sheet("Plain", kRowOfX));
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_EQ(result.contains("Long") ? result.at("Long").size() : 0, longRows) << what;
        EXPECT_EQ(result.at("Plain"), (RawGrid{{"x"}})) << what;
        EXPECT_LT(seconds, 2.0) << what;
    }
}

namespace {

/// How far parsing the workbook raises the peak of the resident memory, in bytes. It is measured
/// in a child process, whose peak starts where its parent stands now.
long PeakGrowthOfParsing(const std::string& workbook) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return -1;
    ChildProcess child([&] {
        rusage before{};
        rusage after{};
        getrusage(RUSAGE_SELF, &before);
        {
            ExcelXmlData data;
            data.Parse(workbook);
        }
        getrusage(RUSAGE_SELF, &after);
        // Linux gives ru_maxrss in kilobytes.
        const long growth = (after.ru_maxrss - before.ru_maxrss) * 1024;
        return write(channel[1], &growth, sizeof growth) == sizeof growth ? 0 : 1;
    });
    // Without this the parent would itself keep the pipe open for writing, and the read below
    // would wait forever if the child died before its write.
    close(channel[1]);
    long growth = -1;
    if (read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(channel[0]);
    return ChildProcess::succeeded(child.wait()) ? growth : -1;
}

}  // namespace

TEST(ExcelXmlData, AWorkbookOfManyLargeSheetsTakesLittleMoreMemoryThanOne) {
    // Each sheet asks for the largest gap that a sheet may have: a million empty cells.
    const auto workbook = [](int sheets) {
        std::string text = "<Workbook>";
        for (int i = 0; i < sheets; ++i) {
            text += sheet("S" + std::to_string(i), "<Row><Cell ss:Index='1000001'/></Row>");
        }
        return text + "</Workbook>";
    };
    ASSERT_LT(workbook(32).size(), 3'500u);
    const LogCapture log;

    const long one = PeakGrowthOfParsing(workbook(1));
    const long many = PeakGrowthOfParsing(workbook(32));
    ASSERT_GT(one, 16l << 20) << "the sheet was not read";
    // Thirty-two sheets held together would need about 32 times the memory of one; the bound
    // leaves room for two and 16 MB.
    EXPECT_LE(many, 2 * one + (16l << 20)) << "one sheet took " << (one >> 20) << " MB";
}
