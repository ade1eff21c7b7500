#pragma once

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "model/board/CandyScreen.h"
#include "support/LevelPicture.h"

using Points = std::vector<CellPoint>;

void PrintTo(const CellPoint& point, std::ostream* out);

/// A picture as `TestBoard` draws them, however the test has laid it out.
std::string Picture(std::string_view picture);

/// The cell that one word of a `LevelPicture` stands for.
CandyCell Cell(std::string_view word);

/// Every different answer that a random choice gives in many tries.
template <class Choice>
auto outcomesOf(Choice choice) {
    std::set<decltype(choice())> outcomes;
    for (int attempt = 0; attempt < 300; ++attempt) outcomes.insert(choice());
    return outcomes;
}

inline bool operator<(CellPoint a, CellPoint b) {
    return std::pair(a.row, a.col) < std::pair(b.row, b.col);
}

/// A board made from a picture, which can draw what the rules decided in the same shape.
class TestBoard : public CandyScreen {
public:
    explicit TestBoard(const LevelPicture& picture);
    explicit TestBoard(std::string_view picture) : TestBoard(LevelPicture(picture)) {}

    CandyScreenClear& rules;

    /// Drags a piece onto its neighbour as the board view does.
    ClearAction drag(CellPoint from, CellPoint to);
    /// Lets every cell take its hits, and forgets them.
    void applyHits();

    /// Each cell's pending reasons in order, or ".": n normal, c stone_20_hit, l line, b bomb,
    /// s same, f fish, p pie_bomb, d stone_20_done, w wind.
    std::string hits() const;
    /// The specials to be created, marked as in a `LevelPicture`, or ".".
    std::string specials() const;

private:
    template <class Word>
    std::string draw(Word word) const;

    int drawn_rows_;
};
