/*
 * Opens a drawn level, steps it frame by frame and turns the board back into the letters of a
 * picture for comparison. The timed waits all pass through secondsUntil(), which measures from
 * lastEvent_ and then moves it on, while a swap or tap sets it anew. wordOf() and symbolOf() write
 * a cell in the notation that LevelPicture reads, so both must agree on each letter.
 */
#include "panel/BoardTest.h"

#include <utility>

#include "engine/render/SpriteSheets.h"
#include "harness/Profile.h"

namespace {

// In seconds of play. A wait that runs out records a failure, but the test goes on.
constexpr double kLongestWait = 30;

// The first test that fits decides the letter. Layers count up from a base letter, so a stone with
// 2 hits left is B and chocolate of 2 layers is I. The ranges stay distinct only up to 2 layers of
// chocolate, 3 of move stone and 6 of stone.
std::string symbolOf(const CandyCell& cell) {
    if (!cell.is_playable()) return cell.map == MapKind::chocolate_source ? "$" : "#";
    if (cell.has_nothing()) return "_";
    // Colours above 1 all read as ".", so a picture need not say which of them fills a cell.
    if (cell.has_color()) return cell.symbol <= 1 ? PF::tostring(cell.symbol) : ".";
    if (cell.has_piece()) return cell.tool == ToolKind::same ? "@" : "O";
    if (cell.has_goods()) return cell.symbol == SymbolKind::goods_12 ? "X" : "Y";
    if (cell.has_bug()) return "N";
    if (cell.has_move_stone()) return {static_cast<char>('J' + cell.move_stone - 1)};
    if (cell.symbol == SymbolKind::chocolate) return {static_cast<char>('H' + cell.chocolate - 1)};
    if (cell.has_pie_bomb()) return "G";
    if (StoneType::is_stone_20(cell.stone_type)) return "M";
    return {static_cast<char>('A' + cell.stone_hp - 1)};
}

// The order is fixed because looksLike() compares whole words: a 0 with a row line on two layers
// of jelly is 0-jj.
std::string wordOf(const CandyCell& cell) {
    constexpr std::pair<int, char> kMarks[] = {{ToolKind::line_row, '-'},
                                               {ToolKind::line_col, '|'},
                                               {ToolKind::bomb, 'b'},
                                               {ToolKind::fish, 'f'}};
    std::string word = symbolOf(cell);
    for (const auto& [tool, mark] : kMarks) {
        if (cell.of_get_tool() == tool) word += mark;
    }
    return word + std::string(cell.jelly, 'j') + std::string(cell.lock, 'l') +
           std::string(cell.oil, 'o');
}

}  // namespace

void BoardTest::begin(LevelPicture picture) {
    // Of two records with one key, the first counts.
    picture.set("moves_total", kMoves).set("target_score", 1'000'000).screen("new", "-1,-1");
    profile::useLevelText(1, picture.text());
    ASSERT_TRUE(open(1));
    skipIntro();
    lastEvent_ = elapsed();
}

void BoardTest::start(LevelPicture picture) {
    begin(std::move(picture));
    settle();
    // Drops what was heard while the board opened and settled, so that tests count only their own
    // sounds.
    sounds.clear();
}

void BoardTest::move(CellPoint from, CellPoint to) {
    swap(from, to);
    settle();
}

void BoardTest::settle() {
    constexpr double kLongestFlourish = 0.7;
    waitForBoard();
    // Effects may go on after the board is open again; they get time to end before sprites and
    // cells are compared.
    run(kLongestFlourish);
    EXPECT_EQ(disagreement(), "");
}

double BoardTest::secondsUntil(const std::function<bool()>& done) {
    EXPECT_TRUE(runUntil(done, kLongestWait));
    // Returns the time since the old mark and sets the new one to now. With events 0.2 and 0.5 s
    // after a touch, two waits give 0.2 and 0.3.
    return elapsed() - std::exchange(lastEvent_, elapsed());
}

double BoardTest::secondsUntilSound(std::string_view name) {
    // Waits for one more than so far, so an earlier sound of that name does not end the wait.
    const int count = sounds.count(name);
    return secondsUntil([&] { return sounds.count(name) > count; });
}

double BoardTest::secondsUntilClearStep() {
    const long steps = goals().clear_step_count;
    return secondsUntil([&] { return goals().clear_step_count > steps; });
}

void BoardTest::swap(CellPoint from, CellPoint to) {
    LevelSession::swap(from, to);
    // The base method has already run its frames, so the mark is set after it, one frame back.
    lastEvent_ = elapsed() - kFrameSeconds;
}

void BoardTest::tapCell(CellPoint cell) {
    lastEvent_ = elapsed();
    LevelSession::tapCell(cell);
}

testing::AssertionResult BoardTest::looksLike(std::string_view picture) const {
    const StringMatrix expected = LevelPicture(picture).cells();
    bool same = true;
    std::string actual;
    // A picture with fewer lines than the board is compared with the bottom rows only.
    for (int row = std::ssize(expected) - 1; row >= 0; --row) {
        for (int col = 0; col < board().column_count; ++col) {
            const std::string word = wordOf(cell(row, col));
            // Without a short cut at the first difference, the failure message shows the board in
            // full. A line narrower than the board makes at() throw.
            same &= expected[row].at(col) == "?" || expected[row][col] == word;
            actual += word + '\t';
        }
        actual += '\n';
    }
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the board is\n" << actual;
}

// Searches all levels below the root but not the root itself, and lists a sprite before those
// inside it. The name must be one the sheets know, as the result of the lookup is dereferenced.
std::vector<engine::Sprite*> BoardTest::spritesOf(const engine::Node* root,
                                                  std::string_view frame) {
    const engine::SpriteFrame& wanted = *engine::sheets::frame(frame);
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : root->children()) {
        auto* const sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->texture() == wanted.texture &&
            sprite->frame().rect.origin == wanted.rect.origin) {
            found.push_back(sprite);
        }
        for (engine::Sprite* inner : spritesOf(child, frame)) found.push_back(inner);
    }
    return found;
}
