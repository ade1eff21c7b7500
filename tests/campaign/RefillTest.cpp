/*
 * Checks the search for board cells that no falling piece can reach, first on small drawn boards
 * and then on the levels of the game. A small test turns a picture into a board and compares the
 * cells that stay empty with an exact list, sometimes naming covers that are gone. The last test
 * starts the levels one after another through the global game object and expects nothing to be
 * left empty, whether the covers stand, are all gone, or go one at a time.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/LevelSession.h"
#include "harness/Refill.h"
#include "model/progress/CandyManager.h"
#include "support/LevelPicture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace,
// where a matcher that fails can use it to print a cell as (1, 2).
void PrintTo(const CellPoint& point, std::ostream* out) {
    *out << "(" << point.row << ", " << point.col << ")";
}

namespace {

// Levels are started by index 0 to 124; the trace adds one, so a failure names level 1 to 125.
constexpr int kLevels = 125;

// Puts a space before each point, so (1, 2) and (0, 3) give " 1,2 0,3" and an empty list gives "".
// Comparing that text with "" makes a failure show the cells themselves, and the leading space
// separates them from the words of a message.
std::string named(const std::vector<CellPoint>& points) {
    std::string text;
    for (const auto [row, col] : points) text += " " + PF::tostring(row) + "," + PF::tostring(col);
    return text;
}

/// The cells that `Refill` finds left empty on a picture's board, with the covers at `cleared`
/// gone.
std::vector<CellPoint> leftEmpty(const LevelPicture& picture,
                                 const std::vector<CellPoint>& cleared = {}) {
    // Each call builds its own board and search, so covers cleared in one call have no effect on
    // the next.
    const CandyScreen board(picture.text(), "");
    return Refill(board).cellsLeftEmpty(cleared);
}

}  // namespace

// Row 0 is the bottom row, so the second of the four lines is row 2 and the covers stand at (2,
// 1), (2, 2) and (2, 3). They shut off cell (1, 2) from straight above and from both sides;
// clearing the left or the middle one is enough to let a piece in.
TEST(RefillSearch, FindsTheCellUnderTheMiddleOfThreeCoversInARowUntilOneOfThemGoes) {
    for (const char* cover : {"0l", "0o", "A", "H"}) {
        SCOPED_TRACE(cover);
        const std::string row = std::string(". ") + cover + " " + cover + " " + cover + " .";
        const LevelPicture picture(". . . . .\n" + row + "\n. . . . .\n. . . . .");
        EXPECT_THAT(leftEmpty(picture), ElementsAre(CellPoint(1, 2)));
        EXPECT_THAT(leftEmpty(picture, {{2, 1}}), IsEmpty());
        EXPECT_THAT(leftEmpty(picture, {{2, 2}}), IsEmpty());
    }
}

TEST(RefillSearch, TakesHolesWallsAndACannonsSpawnPointForCoversThatStay) {
    EXPECT_THAT(leftEmpty(LevelPicture(R"(. .  .  .  .
                                          . .  .  .  .
                                          . 0l #  0l .
                                          . .  .  .  .)")),
                ElementsAre(CellPoint(0, 2)));
    // The wall is given by the two cells it parts, (1, 2) and (0, 2). It shuts the way straight
    // down, and the covers at (1, 1) and (1, 3) shut the slanting ones.
    EXPECT_THAT(leftEmpty(LevelPicture(R"(. . . . .
                                          . . . . .
                                          . A . A .
                                          . . . . .)")
                              .screen("bar", "1,2,0,2")),
                ElementsAre(CellPoint(0, 2)));

    const LevelPicture cannon(R"(. A . A .
                                 . . . . .
                                 . . . . .
                                 . . . . .)");
    // With the longer entry for (3, 2) that spawn point holds a cannon, and (2, 2) between the two
    // covers gets nothing. The plain entry "3,2" in the next check feeds it.
    EXPECT_THAT(leftEmpty(LevelPicture(cannon).screen("new", "3,0\n3,2,3,5,-1,10000,false\n3,4")),
                ElementsAre(CellPoint(2, 2)));
    EXPECT_THAT(leftEmpty(LevelPicture(cannon).screen("new", "3,0\n3,2\n3,4")), IsEmpty());
}

TEST(RefillSearch, FindsAColumnWithNoSpawnPointAboveItAndNoneWhereAPortalFeedsTheCell) {
    // Spawn points stand over columns 0 and 2 only. The whole of column 1 is expected to stay
    // empty, so open neighbouring columns do not count as a source for it.
    const LevelPicture noSpawn = LevelPicture(R"(. . .
                                                 . . .
                                                 . . .
                                                 . . .)")
                                     .screen("new", "3,0\n3,2");
    EXPECT_THAT(leftEmpty(noSpawn),
                ElementsAre(CellPoint(0, 1), CellPoint(1, 1), CellPoint(2, 1), CellPoint(3, 1)));

    // Three locks in a row leave (1, 2) empty in the first test. Here a portal ties that cell to
    // (2, 0) in the open first column, which is source enough.
    const LevelPicture locks(R"(. .  .  .  .
                                . 0l 0l 0l .
                                . .  .  .  .
                                . .  .  .  .)");
    EXPECT_THAT(leftEmpty(LevelPicture(locks).screen("from", "1,2:2,0")), IsEmpty());
}

// A piece does not go back to a cell that it has left in the same fall.
TEST(RefillSearch, FindsTheEndThatALoopOfPortalsLeavesEmptyWhenOnlyTheOtherEndEmpties) {
    // The two bottom corners feed each other. When only (0, 0) empties, the piece from (0, 2)
    // moves there and cannot return, so (0, 2) stays empty; the same holds the other way round,
    // and both ends are listed.
    const LevelPicture loop = LevelPicture(R"(. . .
                                              . . .
                                              . . .
                                              . . .)")
                                  .screen("from", "0,0:0,2\n0,2:0,0");
    EXPECT_THAT(leftEmpty(loop), ElementsAre(CellPoint(0, 0), CellPoint(0, 2)));
}

// A blast or a finished block takes all four quarters at once.
TEST(RefillSearch, TakesTheFourQuartersOfABlockForOneCover) {
    for (const char* anchor : {"G", "M"}) {
        SCOPED_TRACE(anchor);
        std::string picture = R"(. . . . . .
                                 . # _ _ # .
                                 . . ? _ . .
                                 . . . . . .)";
        picture.replace(picture.find('?'), 1, anchor);
        const CandyScreen board(LevelPicture(picture).text(), "");
        Refill refill(board);
        EXPECT_THAT(refill.covers(),
                    Contains(UnorderedElementsAre(CellPoint(1, 2), CellPoint(2, 2), CellPoint(2, 3),
                                                  CellPoint(1, 3))));
        // With the anchor quarter alone gone, (1, 2) still lies under two standing quarters and
        // beside the hole at (2, 1), so it stays empty. Quarters taken one by one would thus
        // report gaps that clearing the whole block does not leave.
        EXPECT_THAT(refill.cellsLeftEmpty({{1, 2}}), ElementsAre(CellPoint(1, 2)));
        EXPECT_THAT(refill.cellsLeftEmpty({{1, 2}, {2, 2}, {2, 3}, {1, 3}}), IsEmpty());
    }
}

TEST(Levels, NoCellUnderACoverIsLeftWithoutASourceWhileAnyOfItsCoversStand) {
    const LevelSession session;
    for (int index = 0; index < kLevels; ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        // A level that does not start ends the test here, before its screen is read.
        ASSERT_EQ(g->of_start(index), CandyManager::kDone);
        Refill refill(*g->pub_screen);
        EXPECT_EQ(named(refill.cellsLeftEmpty()), "") << "with every cover standing";
        EXPECT_EQ(named(refill.cellsLeftEmpty(refill.coveredCells())), "")
            << "with every cover gone";
        // Covers are tried one at a time, not in every combination. A block counts as one cover,
        // so its quarters are cleared together.
        for (const Refill::Cover& cover : refill.covers()) {
            EXPECT_EQ(named(refill.cellsLeftEmpty(cover)), "")
                << "with the cover at" << named(cover) << " gone";
        }
    }
}
