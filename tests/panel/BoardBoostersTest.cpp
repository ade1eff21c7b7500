/*
 * Plays boosters and tutorial lessons through taps and swaps on small boards drawn as text, and
 * checks cells, sounds, timing, picked-cell frames and the use counters. Cells are (row, column)
 * counted from the bottom left, while the text starts with the top row, so (0,0) is the first
 * symbol of the last line. A booster test starts a level, taps the button and then cells, times
 * the effect and settles the board. Lesson tests also probe the mask and the pointing hand between
 * inputs.
 */
#include "engine/scene/ClippingNode.h"
#include "panel/BoardTest.h"

namespace {

class BoardBoosters : public BoardTest {
protected:
    static constexpr const char* kBoard = R"(1 . . . @
                                             . . . . .
                                             . . X . 1
                                             0 0 . . 0)";

    static const CandyMagicOne& booster(const char* name) {
        return g->pub_magic->of_get_magic(name);
    }

    // Settles before reading, so that the effect has run its course. Expects exactly one booster
    // use since the start, and a full move count: a booster costs no move.
    void expectSpent(const char* name) {
        settle();
        EXPECT_EQ(booster(name).pub_count, 0);
        EXPECT_FALSE(booster(name).ib_doing);
        EXPECT_EQ(g->pub_task->today_real_use_magic, 1);
        EXPECT_EQ(g->pub_moves_left, kMoves);
    }

    size_t frames() const {
        return spritesOf(view().batch_effect_low, "selected_frame.png").size();
    }
};

class BoardLessons : public BoardBoosters {
protected:
    void startLesson(const std::string& records) {
        start(LevelPicture(R"(1 . . . @
                              . . . . .
                              . . 0 . 1
                              0 0 . . 0)")
                  .set("help", records));
    }

    // litCells is a grid in the board's shape, top row first: 1 leaves a cell lit, 0 puts it under
    // the mask.
    static std::string page(const char* litCells) {
        return PF::create_key("help_png_begin", "pic/pic_128.png") +
               PF::create_key("help_screen", litCells);
    }

    void startBoosterLesson(const char* name, const char* cells) {
        startLesson(page("00000\n00000\n00000\n00000") +
                    PF::create_key("helping_magic_gaming", name) +
                    PF::create_key("helping_magic_gaming_points", cells));
    }

    /// The mask leaves the place as it is without a mask.
    bool isLit(engine::Vec2 location) {
        // The hand and pictures stay hidden for both readings, so the mask alone can make the two
        // colours differ. Both nodes are shown again afterwards for later checks. Call this while
        // a lesson is open, since it uses both.
        view().help_layer->setVisible(false);
        const engine::Color masked = pixel(location);
        view().help_clipper->setVisible(false);
        const bool lit = pixel(location) == masked;
        view().help_clipper->setVisible(true);
        view().help_layer->setVisible(true);
        return lit;
    }

    /// Where the hand points, give or take its bobbing.
    bool pointsAt(engine::Vec2 location) const {
        const engine::Sprite* const hand = spritesOf(view().help_layer, "help_hand.png").at(0);
        return distance(view().help_layer->toWorld(hand->position()), location) < 15;
    }

    bool isOverlayGone() const { return !view().help_clipper && !view().help_layer; }
};

}  // namespace

TEST_F(BoardBoosters, HammerHitsOneCell) {
    start(kBoard);
    tapBooster("hammer");
    tapCell({0, 0});
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.5, kFrame);
    EXPECT_TRUE(looksLike(". . X . 1 \n _ 0 . . 0"));
    expectSpent("hammer");
}

TEST_F(BoardBoosters, CrossHitsARowAndAColumnButNoGoods) {
    start(LevelPicture(kBoard).screen("exit", "3,0"));
    tapBooster("cross");
    tapCell({1, 1});
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.2, kFrame);
    EXPECT_TRUE(looksLike(R"(1 _ . . @
                             . _ . . .
                             _ _ X _ _
                             0 _ . . 0)"));
    expectSpent("cross");
}

TEST_F(BoardBoosters, SameWaitsForAColourAndClearsIt) {
    start(kBoard);
    tapBooster("same");
    // The goods at (1,2) have no colour to clear, so the booster keeps waiting. The tap on (1,4)
    // then names colour 1.
    tapCell({1, 2});
    EXPECT_TRUE(booster("same").ib_doing);
    tapCell({1, 4});
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.2 + 0.3, kFrame);
    EXPECT_EQ(board().of_count_symbol(1), 0);
    expectSpent("same");
}

TEST_F(BoardBoosters, ExchangeSwapsAnyTwoColoursAndClearsTheirMatch) {
    start(kBoard);
    tapBooster("exchange");
    for (const CellPoint pick : {CellPoint(0, 4), {0, 4}, {1, 2}, {3, 4}}) tapCell(pick);
    EXPECT_EQ(frames(), 1u);
    // Trading (0,4) with (0,2) turns the bottom row from 0 0 . . 0 into three 0s side by side,
    // though the two cells are not neighbours.
    tapCell({0, 2});
    EXPECT_EQ(frames(), 2u);
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.3, kFrame);
    EXPECT_EQ(frames(), 0u);
    expectSpent("exchange");
}

TEST_F(BoardBoosters, ExchangeWithoutAMatchStays) {
    start(kBoard);
    tapBooster("exchange");
    tapCell({3, 0});
    tapCell({0, 0});
    EXPECT_FALSE(view().ib_locked);
    expectSpent("exchange");
    EXPECT_TRUE(looksLike("1 0 . . 0"));
    // The 1 is the settling of the opening; an exchange without a match adds none.
    EXPECT_EQ(view().settle_count, 1);
}

TEST_F(BoardBoosters, ExchangeThatSpoilsTheLastMoveIsFollowedByAReshuffle) {
    // The one move here is the 0 at (1,2) down to (0,2). Sending the 0 of (0,0) up to (3,3) breaks
    // the pair it needs, so no move is left.
    start(". . . 1 \n . . . . \n . . 0 . \n 0 0 . .");
    tapBooster("exchange");
    tapCell({0, 0});
    tapCell({3, 3});
    EXPECT_TRUE(view().ib_locked);
    EXPECT_NEAR(secondsUntilSound("shuffle"), 1, kFrame);
}

TEST_F(BoardBoosters, ExchangeTakesNoPickOverFromADragThatCameToNothing) {
    start(". . . @ \n . . . A \n . . . . \n 0 . . 1");
    // This drag ends against the A at (2,3) and swaps nothing. Had (3,3) stayed picked, the tap on
    // (0,0) would have completed an exchange with it.
    swap({3, 3}, {2, 3});
    tapBooster("exchange");
    tapCell({0, 0});
    tapCell({0, 3});
    expectSpent("exchange");
    EXPECT_TRUE(looksLike("1 . . 0"));
}

TEST_F(BoardBoosters, AnotherBoosterTakesTheFrameOfAPickAway) {
    start(kBoard);
    tapBooster("exchange");
    tapCell({0, 0});
    tapBooster("hammer");
    // The hammer strikes away from (0,0), so the frame there has to go with the change of booster,
    // not with its piece.
    tapCell({3, 0});
    EXPECT_EQ(frames(), 0u);
}

TEST_F(BoardBoosters, ResetReshufflesAtOnceWithoutTheMessage) {
    start(kBoard);
    tapBooster("reset");
    EXPECT_TRUE(view().is_jumping());
    expectSpent("reset");
    EXPECT_FALSE(looksLike(kBoard));
    EXPECT_EQ(sounds.count("shuffle"), 0);
}

TEST_F(BoardLessons, SwapLessonAllowsOnlyItsOwnSwap) {
    startLesson(page("00000\n00000\n00100\n11100") + PF::create_key("help_points", "1,2\n0,2"));
    EXPECT_TRUE(isLit(locationOf({0, 0})));
    EXPECT_FALSE(isLit(locationOf({0, 3})));
    EXPECT_EQ(spritesOf(view().help_layer, "help_page_00.png").at(0)->position().y,
              2 * view().cell_height);
    EXPECT_LE(secondsUntil([&] { return piece(1, 2)->rotation() != 0; }), 3 + kFrame);

    // The first swap lies outside the lesson; the second starts from the right cell but goes the
    // wrong way.
    swap({3, 4}, {3, 3});
    swap({1, 2}, {1, 1});
    EXPECT_TRUE(isBoardOpen());
    move({1, 2}, {0, 2});
    EXPECT_EQ(g->pub_moves_left, kMoves - 1);
    EXPECT_TRUE(isOverlayGone());
}

TEST_F(BoardLessons, PictureGoesWithTheFirstTouchWhichSwapsNothing) {
    startLesson(PF::create_key("help_png_before", "wheel.png"));
    EXPECT_EQ(spritesOf(view().help_layer, "wheel.png").size(), 1u);
    move({1, 2}, {0, 2});
    EXPECT_TRUE(isOverlayGone());
    EXPECT_EQ(g->pub_moves_left, kMoves);
    move({1, 2}, {0, 2});
    EXPECT_EQ(g->pub_moves_left, kMoves - 1);
}

TEST_F(BoardLessons, BoosterLessonLeadsFromTheButtonFromCellToCell) {
    startBoosterLesson("exchange", "0,4\n0,2");
    const engine::Node& button = *booster("exchange").button_gaming;
    EXPECT_TRUE(pointsAt(button.toWorld(button.contentSize().center())));
    EXPECT_FALSE(isLit(locationOf({0, 4})));
    swap({1, 2}, {0, 2});
    EXPECT_TRUE(isBoardOpen());

    tapBooster("exchange");
    EXPECT_TRUE(pointsAt(locationOf({0, 4})));
    EXPECT_TRUE(isLit(locationOf({0, 4})));
    tapCell({3, 0});
    EXPECT_EQ(frames(), 0u);
    tapCell({0, 4});
    EXPECT_TRUE(pointsAt(locationOf({0, 2})));
    tapCell({0, 2});
    EXPECT_TRUE(isOverlayGone());
    expectSpent("exchange");
}
