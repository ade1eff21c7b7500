#include <gtest/gtest.h>

#include "Common/Data/ExcelXmlData.h"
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
    const RawGrid grid = {{" a & b ", "", "", ""}, empty, empty, {"", "", "c", "d"}, empty, empty,
                          {"", "e", "", ""}};

    EXPECT_EQ(parse(sheet("A", rows) + sheet("B", kRowOfX)), (Sheets{{"A", grid}, {"B", {{"x"}}}}));
}

TEST(ExcelXmlData, ASheetOfTheSameNameAppendsItsRows) {
    const std::string narrow = sheet("A", kRowOfX);
    const std::string wide = sheet("A", "<Row><Cell/><Cell/></Row>");

    EXPECT_EQ(parse(narrow + wide + narrow).at("A"), (RawGrid{{"x", ""}, {"", ""}, {"x"}}));
}

TEST(ExcelXmlData, WhatIsNoWorkbookOrNoSheetGivesNothing) {
    EXPECT_EQ(parse("<Worksheet><Table/></Worksheet><Worksheet ss:Name='A'/>"), Sheets());

    for (const char* text : {"", "<!-- no root -->", "<Workbook><Worksheet ss:Name='A'><Table/>"}) {
        ExcelXmlData workbook;
        workbook.Parse("<Workbook>" + sheet("Earlier", kRowOfX) + "</Workbook>");
        workbook.Parse(text);
        EXPECT_EQ(workbook.GetResult(), Sheets()) << text;
    }
}

TEST(ExcelXmlData, ASheetWithHugeGapsIsSkippedAndLogged) {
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

TEST(ExcelXmlData, EachSheetHasItsOwnAllowanceOfGaps) {
    // The first sheet spends all but one of its fillers before it asks for too many.
    const std::string spent = "<Row ss:Index='1000000'/><Row><Cell ss:Index='3'/></Row>";
    const std::string gap = "<Row ss:Index='3'><Cell ss:Index='2'><Data>x</Data></Cell></Row>";
    const LogCapture log;

    const RawGrid grid = {{"", ""}, {"", ""}, {"", "x"}};
    EXPECT_EQ(parse(sheet("Spent", spent) + sheet("Gap", gap)), (Sheets{{"Gap", grid}}));
    EXPECT_TRUE(log.contains("Spent"));
}
