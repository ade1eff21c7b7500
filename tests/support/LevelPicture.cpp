/*
 * Turns a drawn board into level text. The constructor splits the picture into words and keeps the
 * rows bottom up; text() then walks those words once for each layer, asks a Cell what the layer
 * holds there, and wraps the result with PF::create_key. Records from set() come ahead of those
 * the picture implies, and records from screen() ahead of the layers.
 */
#include "support/LevelPicture.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "model/board/CellCodes.h"

namespace {

constexpr int kColors = 6;
constexpr int kFirstFiller = 2;

struct ToolMark {
    char mark;
    int tool;
};

// The order decides when a word has several marks, since tool() takes the first entry that occurs:
// "0b-" becomes a row line, not a bomb. '@' and 'O' are first characters of a word that also stand
// for a tool, while symbol() makes them colourless.
constexpr ToolMark kToolMarks[] = {
    {'-', ToolKind::line_row},    {'|', ToolKind::line_col},  {'b', ToolKind::bomb},
    {'@', ToolKind::same},        {'f', ToolKind::fish},      {'O', ToolKind::wheel},
    {'s', ToolKind::add5seconds}, {'m', ToolKind::add5moves}, {'e', ToolKind::egg},
    {'k', ToolKind::luck},
};

/// A word of the picture and where it stands.
struct Cell {
    const std::string& word;
    int row;
    int col;

    int count(char mark) const { return std::ranges::count(word, mark); }

    // For "0t7" and 't', the mark is at 1 and "7" is converted. A word without the mark gives
    // `otherwise`.
    int number_after(char mark, int otherwise) const {
        const size_t found = word.find(mark);
        return found == std::string::npos ? otherwise : PF::to_int(word.substr(found + 1));
    }

    int map() const {
        if (word.front() == '#') return MapKind::hole;
        return word.front() == '$' ? MapKind::chocolate_source : MapKind::playable;
    }

    std::string symbol() const {
        const char first = word.front();
        // Even rows run 2, 3, 2, 3 and odd rows 4, 5, 4, 5, so two fillers side by side or one
        // above the other always differ.
        if (first == '.') return PF::tostring(kFirstFiller + row % 2 * 2 + col % 2);
        if (first == '@' || first == 'O') return PF::tostring<int>(SymbolKind::colorless);
        if (first == '_' || map() != MapKind::playable) return "Z";
        return {first};
    }

    int tool() const {
        for (const auto [mark, tool] : kToolMarks) {
            if (count(mark) > 0) return tool;
        }
        return ToolKind::none;
    }
};

// `value` may be a member function of Cell or a lambda that takes one; std::invoke calls either.
// Rows are written from the highest index down, which puts the top row of the picture first again.
template <class Value>
std::string layer(const char* key, const char* separator, const StringMatrix& words, Value value) {
    std::string text = "\n";
    for (int row = std::ssize(words) - 1; row >= 0; --row) {
        for (int col = 0; col < std::ssize(words[row]); ++col) {
            if (col > 0) text += separator;
            text += PF::tostring(std::invoke(value, Cell{words[row][col], row, col}));
        }
        text += "\n";
    }
    return PF::create_key(key, text);
}

}  // namespace

LevelPicture::LevelPicture(std::string_view picture) {
    for (const std::string& line : PF::spilt(picture, "\n")) {
        std::vector<std::string> words = PF::spilt(line, " ");
        // Indentation and runs of spaces split into empty words, which are no cells.
        std::erase(words, "");
        // Each line goes in front of those before it, so the last one drawn ends up as row 0.
        if (!words.empty()) cells_.insert(cells_.begin(), std::move(words));
    }
    const auto is_ragged = [this](const auto& row) { return row.size() != cells_[0].size(); };
    // The test for an empty board comes first because is_ragged reads cells_[0].
    if (cells_.empty() || std::ranges::any_of(cells_, is_ragged)) {
        throw std::invalid_argument("not a rectangular board: " + std::string(picture));
    }
}

LevelPicture& LevelPicture::screen(std::string_view key, std::string_view value) {
    screen_records_ += PF::create_key(key, value);
    return *this;
}

std::string LevelPicture::text() const {
    // These layers have no separator, so each count has to stay a single digit: "0jj" writes 2.
    // For wind, `step` turns one mark into WindState::standing.
    const auto layers_of = [this](const char* key, char mark, int step = 1) {
        return layer(key, "", cells_, [=](Cell cell) { return step * cell.count(mark); });
    };
    const auto numbers_of = [this](const char* key, char mark, int otherwise) {
        return layer(key, ",", cells_,
                     [=](Cell cell) { return cell.number_after(mark, otherwise); });
    };

    std::string board = screen_records_;
    board += layer("map", "", cells_, &Cell::map);
    board += layer("symbol", ",", cells_, &Cell::symbol);
    board += layer("tool", ",", cells_, &Cell::tool);
    board += numbers_of("timer", 't', 0) + numbers_of("color2", '/', -1);
    board += layers_of("jelly", 'j') + layers_of("lock", 'l') + layers_of("oil", 'o');
    board += layers_of("coin", 'c') + layers_of("wind", 'w', WindState::standing);

    return records_ + PF::create_key("row_count", cells_.size()) +
           PF::create_key("column_count", cells_[0].size()) +
           PF::create_key("color_count", kColors) + PF::create_key("screen", board);
}
