/*
 * Checks the text, file and random number helpers of `PF` by their exact results. Most inputs are
 * edge cases: tags that overlap or are not closed, numbers beyond their type, matrices of the
 * wrong shape, a disk that is full. The file tests work in temporary folders, and the random tests
 * reseed the generator so that the expected draws can be worked out beforehand.
 */
#include <climits>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "services/PF.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempPackage.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(KeyTagText, TheFirstPairOfTagsHoldsTheValue) {
    EXPECT_EQ(PF::key("[a]1[a][a]2[a]", "a"), "1");
    // The closing bracket belongs to the tag, so [map_top] is passed over in the search for [map].
    // The value keeps its blanks and line ends.
    EXPECT_EQ(PF::key("[map_top]1[map_top][map] 2\r\n[map]", "map"), " 2\r\n");
    EXPECT_EQ(PF::key("[a]1", "a"), "");
    // The first two tags already form a pair, with nothing between them.
    EXPECT_EQ(PF::key("[a][a]1[a]", "a"), "");
    EXPECT_EQ(PF::key("[A]1[A]", "a"), "");
}

TEST(KeyTagText, NormalisingDropsBlanksAndEmptyLines) {
    EXPECT_EQ(PF::key_format("[a]\r\n1 2\t3\r\n\r\n \n\n4\r\n[a]", "a"), "123\n4");
    // A carriage return is dropped before a line feed, as above, but kept when it stands alone.
    EXPECT_EQ(PF::key_format("[a]1\r2[a]", "a"), "1\r2");
    EXPECT_EQ(PF::key_format("[a]\n \n[a]", "a"), "");
}

TEST(KeyTagText, NumbersAreReadAsFarAsTheyGo) {
    EXPECT_EQ(PF::keylong("[n]\r\n -12px[n]", "n"), -12);
    EXPECT_EQ(PF::keylong("[n]many[n]", "n"), 0);
    // An empty tag name finds nothing, although the text has a matching pair of brackets.
    EXPECT_EQ(PF::keylong("[]5[]", ""), 0);
    EXPECT_FLOAT_EQ(PF::keyfloat("[n] 1.5e2s[n]", "n"), 150);
    EXPECT_EQ(PF::keyfloat("[]5[]", ""), 0);
}

TEST(KeyTagText, NumbersTooLargeStopAtTheLimitOfTheirType) {
    EXPECT_EQ(PF::keylong("[n]99999999999999999999999[n]", "n"), LONG_MAX);
    // 4294967297 is 2^32 + 1. Cutting it to 32 bits would give 1, a plausible but wrong number.
    EXPECT_EQ(PF::keyint("[n]4294967297[n]", "n"), INT_MAX);
    EXPECT_EQ(PF::to_int("-4294967297"), INT_MIN);
}

TEST(KeyTagText, RecordsAreWrittenWithTheirLineEnd) {
    EXPECT_EQ(PF::create_key("n", -7), "[n]-7[n]\r\n");
    EXPECT_EQ(PF::create_key("on", "true"), "[on]true[on]\r\n");
    EXPECT_EQ(PF::create_key("x", 2.50f), "[x]2.5[x]\r\n");
    // Floats are written with six significant digits, so larger values lose their last ones.
    EXPECT_EQ(PF::tostring(1234567.0f), "1.23457e+06");
}

TEST(TileMapText, ALayerIsFoundOnlyByItsPlainOpeningTag) {
    const std::string layout =
        "<layer id=\"1\" name=\"lock\"><data encoding=\"csv\">7,7</data></layer>"
        "<layer name=\"jelly\"><data encoding=\"base64\">AAAA</data></layer>"
        "<layer name=\"map\" width=\"2\"><data encoding=\"csv\">\r\n1, 0,\r\n0,1\r\n</data></layer>"
        "<layer name=\"symbol\"></layer>";

    EXPECT_EQ(PF::key_tmx_matrix(layout, "map"), "1,0,\n0,1");
    // The layer's own data is not csv, so the search goes on and returns the next csv data, which
    // stands in the map layer.
    EXPECT_EQ(PF::key_tmx_matrix(layout, "jelly"), "1,0,\n0,1");
    // The id stands before the name in this tag, so the layer is not found even though it has csv
    // data.
    EXPECT_EQ(PF::key_tmx_matrix(layout, "lock"), "");
    EXPECT_EQ(PF::key_tmx_matrix(layout, "symbol"), "");
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(PF::spilt("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(PF::spilt("a::b", "::"), ElementsAre("a", "b"));
    // With a separator, an empty text is one empty piece. With an empty separator the text falls
    // into characters, of which an empty text has none.
    EXPECT_THAT(PF::spilt("", ","), ElementsAre(""));
    EXPECT_THAT(PF::spilt("abc", ""), ElementsAre("a", "b", "c"));
    EXPECT_THAT(PF::spilt("", ""), IsEmpty());
}

TEST(Text, AReplacementIsNotSearchedAgain) {
    std::string text = "a-aaa";
    // The first match becomes "aaa" and the search goes on behind it, where a single "a" is left.
    // Searching the inserted text again would find a new match each time.
    PF::replaceall(text, "aa", "aaa");
    EXPECT_EQ(text, "a-aaaa");
}

TEST(Text, TimesShowHoursFromOneHourOn) {
    EXPECT_EQ(PF::time_string(0), "0:00");
    EXPECT_EQ(PF::time_string(3599), "59:59");
    EXPECT_EQ(PF::time_string(3600), "1:00:00");
    EXPECT_EQ(PF::time_string(360065), "100:01:05");
}

TEST(MatrixText, IsReadFromTheBottomAndCutOrPaddedToShape) {
    // The last line becomes row 0 and is padded with 9. In row 1 the empty cell reads as 0 and the
    // 8 is cut off as a fourth column. The blank line makes no row, so row 2 is all padding.
    EXPECT_EQ(PF::parse_matrix("1,,3,8\r\n\r\n4\n", ",", 3, 3, 9),
              (IntMatrix{{4, 9, 9}, {1, 0, 3}, {9, 9, 9}}));
    // Without a separator each character is a cell. Rows are counted from the bottom, so it is the
    // top line that is cut.
    EXPECT_EQ(PF::parse_matrix("12\n34\n56", "", 2, 2, 0), (IntMatrix{{5, 6}, {3, 4}}));
    EXPECT_EQ(PF::parse_matrix_string("A,", ",", 1, 3, "*"), (StringMatrix{{"A", "", "*"}}));
    EXPECT_THAT(PF::parse_matrix("1", ",", -1, 1, 0), IsEmpty());
}

TEST(MatrixText, IsWrittenTopRowFirst) {
    // The reverse of the parsing order: row 0 is written last, and no line end follows it.
    EXPECT_EQ(PF::create_string({{1, 2}, {3, -4}}, ","), "3,-4\r\n1,2");
    EXPECT_EQ(PF::create_string({}, ","), "");
}

TEST(TextFiles, ASaveHoldsTheTextUpToItsFirstNul) {
    const TempDataDir folder;
    EXPECT_EQ(PF::read_string("save"), "");

    // The length is given because the string would otherwise already end at the NUL and the test
    // would show nothing.
    PF::save_string("save", std::string("a\r\nb\0c", 6));
    EXPECT_EQ(folder.read("save"), "a\r\nb");
    EXPECT_EQ(PF::read_string("save"), "a\r\nb");

    PF::save_string(folder.path() + "levels", "one", "text");
    // The folder may be named with or without its closing slash.
    EXPECT_EQ(PF::read_string(folder.path() + "levels/", "one"), "text");
}

TEST(TextFiles, AFullDiskLeavesTheOldSaveWhole) {
    const TempDataDir folder;
    const LogCapture log;
    PF::save_string("save", "old");

    {
        // The block limits the full disk to this one save, so that the reading below is not
        // affected.
        const FullDisk disk(2);
        PF::save_string("save", "the new text");
    }
    EXPECT_EQ(PF::read_string("save"), "old");
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST(TextFiles, AnAbsentAssetIsEmptyAndNoError) {
    const TempPackage folder;
    // Errors are counted from here on, so whatever was reported earlier does not matter.
    const int errors = engine::assetErrorCount();
    folder.write("config/there", "text");

    EXPECT_EQ(PF::read_asset_string("config/there"), "text");
    EXPECT_EQ(PF::read_asset_string("config/absent"), "");
    EXPECT_EQ(engine::assetErrorCount(), errors);
}

TEST(RandomNumbers, FollowTheSeedAndSpendNoDrawOnWhatCannotHappen) {
    srand48(7);
    // The expected draws come from the C library under the same seed. They are taken before
    // `seed_random`, which then starts the sequence again.
    const long draws[] = {lrand48(), lrand48(), lrand48(), lrand48()};

    PF::seed_random(7);
    EXPECT_EQ(PF::rand_long(0), 0);
    EXPECT_FALSE(PF::is_rand0(0));
    EXPECT_FALSE(PF::is_rand0(-1));
    // Choosing all three positions leaves nothing to chance, so they come in order and no draw is
    // spent.
    EXPECT_THAT(PF::of_get_rand_postions(3, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(PF::of_get_rand_postions(3, 0), IsEmpty());
    EXPECT_EQ(PF::rand_long(1000), draws[0] % 1000);
    // The answer is certain but still takes draws[1], which is why the next check uses draws[2].
    EXPECT_TRUE(PF::is_rand0(1));
    EXPECT_FLOAT_EQ(PF::rand_float(), draws[2] % 10000 / 10000.0f);
    EXPECT_EQ(PF::rand_long(1000), draws[3] % 1000);
}

TEST(RandomNumbers, PositionsAreDrawnFromAShrinkingPool) {
    for (long seed = 0; seed < 20; ++seed) {
        PF::seed_random(seed);
        const long first = PF::rand_long(5);
        const long second = PF::rand_long(4);

        PF::seed_random(seed);
        // The second draw counts among the four positions left, so from the first one on it lies
        // one higher. With 2 and 2 the positions are 2 and 3; with 2 and 1 they are 2 and 1.
        EXPECT_THAT(PF::of_get_rand_postions(5, 2),
                    ElementsAre(first, second < first ? second : second + 1));
    }
}

TEST(Ranges, TheUpperBoundWinsWhenTheBoundsCross) {
    int value = -5;
    PF::set_range(value, 1, 3);
    EXPECT_EQ(value, 1);
    // The lower bound lifts the value to 1 and the upper one, applied last, brings it down to 0.
    PF::set_range(value, 1, 0);
    EXPECT_EQ(value, 0);
}
