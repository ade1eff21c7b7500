/*
 * Turns a text picture into a board, lets a test drag pieces and apply hits there, and draws the
 * result back as text. Expected pictures and drawings both pass through join, so they compare as
 * plain strings. drag leaves its hits pending and applyHits spends them, so a test reads hits
 * between the two.
 */
#include "TestBoard.h"

namespace {

std::string join(const StringMatrix& words) {
    std::string text = "\n";
    for (const std::vector<std::string>& row : words) {
        std::string line = "\n";
        for (const std::string& word : row) line += word + " ";
        text.insert(0, line);  // Row 0 is the bottom one.
    }
    return text;
}

}  // namespace

void PrintTo(const CellPoint& point, std::ostream* out) {
    *out << "(" << point.row << ", " << point.col << ")";
}

std::string Picture(std::string_view picture) {
    return join(LevelPicture(picture).cells());
}

CandyCell Cell(std::string_view word) {
    return TestBoard(word).cells[0][0];
}

TestBoard::TestBoard(const LevelPicture& picture)
    : CandyScreen(picture.text(), ""), rules(*screen_clear), drawn_rows_(picture.cells().size()) {}

ClearAction TestBoard::drag(CellPoint from, CellPoint to) {
    const ClearAction action = rules.of_get_action(from, to);
    // The action is chosen while both pieces stand in their old cells, and the swap comes before
    // hits are marked.
    if (action != ClearAction::none) CandyCell::do_exchange(at(from), at(to));
    const int hit_cells = rules.do_clear(from, to, action);
    EXPECT_EQ(hit_cells, action == ClearAction::none ? 0 : of_count_clearing());
    return action;
}

void TestBoard::applyHits() {
    for (const CellPoint point : points()) at(point).do_clear(clear_at(point));
    rules.do_remove_clear_and_combine_status();
}

template <class Word>
std::string TestBoard::draw(Word word) const {
    StringMatrix words(drawn_rows_);
    for (const auto [row, col] : points()) {
        // Rows above the picture are left out, which keeps the drawing as high as the picture.
        if (row < drawn_rows_) words[row].push_back(word(row, col));
    }
    return join(words);
}

std::string TestBoard::hits() const {
    return draw([this](int row, int col) {
        std::string word;
        for (const ClearReason reason : cell_clears[row][col].reasons) {
            // The reason's number picks the letter, so 1 gives n and 3 gives l.
            word += "?nclbsfpdw"[static_cast<int>(reason)];
        }
        return word.empty() ? "." : word;
    });
}

std::string TestBoard::specials() const {
    return draw([this](int row, int col) { return std::string{".-|?b@fO"[combine[row][col]]}; });
}
