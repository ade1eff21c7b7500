/*
 * Turns a number into the text of a random level. The number seeds a single Dice, from which the
 * size of the board is drawn first, because matrices and points are laid out by it; the rest is
 * then drawn and appended key by key to one growing string. Since the draws form one sequence,
 * adding, dropping or reordering one changes what the later draws yield, and a number no longer
 * gives the level it gave before. The two screen marks enclose the keys that describe the board,
 * after those for limits, goals and chances.
 */
#include "harness/RandomLevel.h"

#include <vector>

#include "harness/Dice.h"
#include "model/board/CellPoint.h"
#include "services/PF.h"

namespace {

using Words = std::vector<std::string>;

const Words kObstacles = {"A", "B", "E", "F", "G", "M", "H", "I", "J", "K", "X", "Y", "Z", "N"};
const Words kTools = {"1", "2", "4", "5", "6", "7", "8", "9", "11", "12"};
const Words kPieceChances = {
    "tool_1",       "tool_2",       "tool_4",   "tool_5",   "tool_6",      "tool_7",
    "tool_8",       "tool_9",       "tool_11",  "tool_12",  "color2",      "coin_1",
    "coin_2",       "oil_1",        "lock_2",   "stone_2",  "chocolate_1", "chocolate_2",
    "move_stone_1", "move_stone_2", "fruit_12", "fruit_13", "bomb_timer_9"};
const Words kGoals = {"s0",        "s1",        "s2",      "s12",       "s13",
                      "line",      "bomb",      "same",    "line_line", "bomb_line",
                      "same_same", "stone_0",   "stone_1", "stone_10",  "stone_20",
                      "movestone", "chocolate", "lock",    "oil "};

std::string textOf(CellPoint point) {
    return std::to_string(point.row) + ',' + std::to_string(point.col);
}

/// Writes one level.
class Writer {
public:
    explicit Writer(long number) : dice_(number) {
        rows_ = dice_.oneIn(2) ? 9 : dice_.between(4, 11);
        columns_ = dice_.oneIn(2) ? 9 : dice_.between(3, 11);
    }

    // To be called once for each Writer: `text_` is only ever appended to, so a second call would
    // return the first level with another run on behind it.
    std::string write() {
        add("row_count", rows_);
        add("column_count", columns_);
        add("color_count", dice_.oneIn(8) ? 4 : dice_.between(5, 8));
        addLimitAndGoals();
        addChances("radio", 60, 200);
        addChances("radio_egg", 2, 8);
        addChances("radio_egg_good", 2, 8);
        text_ += "[screen]";
        addCells();
        addSpawnPoints();
        addLines("exit", [this] { return textOf(anyCell()); });
        addLines("bar", [this] { return walk(2); });
        addLines("road", [this] { return dice_.oneIn(3) ? square() : walk(dice_.between(2, 8)); });
        addLines("from", [this] { return portals(); });
        return text_ + "[screen]";
    }

private:
    template <class T>
    void add(const std::string& key, const T& value) {
        text_ += PF::create_key(key, value);
    }

    void addLimitAndGoals() {
        add("target_score_star1", 1000);
        add("target_score_star2", 20000);
        add("target_score_star3", 60000);
        add("target_score", dice_.between(1, 20) * 500);
        // One level in twenty stops here, with its scores but with neither a limit nor goals.
        if (dice_.oneIn(20)) return;

        const char* const limit = dice_.oneIn(4) ? "time_total" : "moves_total";
        add(limit, dice_.between(1, 25));
        // The draws are independent, so two goals can fall on the same key, which then stands in
        // the text twice.
        for (int goal = dice_.between(0, 3); goal > 0; --goal) {
            const std::string key = "target_" + dice_.pick(kGoals);
            add(key, dice_.between(1, 4));
        }
    }

    void addChances(const std::string& section, int likeliest, int rarest) {
        std::string chances;
        for (const std::string& kind : kPieceChances) {
            // With 23 kinds and one in five kept, a section names between four and five of them on
            // average, and may come out empty.
            if (!dice_.oneIn(5)) continue;
            chances += PF::create_key("radio_" + kind, dice_.between(likeliest, rarest));
        }
        add(section, chances);
    }

    void addCells() {
        addMatrix("map", "", "1", {"0", "0", "0", "2", "3", "4", "5"}, 2);
        addMatrix("symbol", ",", "*", kObstacles, 1);
        addMatrix("tool", ",", "0", kTools, 1);
        addMatrix("timer", ",", "0", {"3", "12", "30", "30"}, 5);
        addMatrix("color2", ",", "-1", {"*"}, 3);
        addMatrix("jelly", "", "0", {"1", "1", "2", "5"}, 4);
        for (const char* layer : {"lock", "oil", "coin", "wind"}) {
            addMatrix(layer, "", "0", {"1", "2"}, 3);
        }
        std::string cannons;
        for (int col = 0; col < columns_; ++col)
            cannons += dice_.pick(Words{"0", "0", "2", "3", "4"});
        add("map_top_half", cannons);
    }

    /// In one level out of `rarity`, some cells get one of a few of the `others`.
    void addMatrix(const std::string& key, const char* separator, const std::string& usual,
                   const Words& others, int rarity) {
        // The spacing and the words are drawn even for a layer that is not used; the matrix is
        // still written then, filled with the usual word.
        const bool used = dice_.oneIn(rarity);
        const int spacing = dice_.between(3, 25);
        Words chosen(dice_.between(1, 6));
        for (std::string& word : chosen) word = dice_.pick(others);

        std::string matrix = "\n";
        for (int row = 0; row < rows_; ++row) {
            for (int col = 0; col < columns_; ++col) {
                // A separator follows the last cell of a row too: three columns of an unused
                // "tool" layer give "0,0,0," on each line. A word that is repeated in `others` is
                // likelier to be picked.
                matrix += (used && dice_.oneIn(spacing) ? dice_.pick(chosen) : usual) + separator;
            }
            matrix += '\n';
        }
        add(key, matrix);
    }

    void addSpawnPoints() {
        if (dice_.oneIn(2)) return;
        // A point off the board keeps the top row from becoming the default.
        std::string lines = "-1,-1\n";
        // One time in ten the loop starts at its end, and the key holds just the point off the
        // board, which leaves the level without a spawn point.
        for (int col = dice_.oneIn(10) ? columns_ : 0; col < columns_; ++col) {
            lines += textOf(dice_.oneIn(6) ? anyCell() : CellPoint(rows_ - 1, col));
            if (dice_.oneIn(5)) {
                // The optional tail is four numbers and a flag: on a board of 9 rows, column 4 may
                // give "8,4,2,1,3,1,true".
                for (int field = 0; field < 4; ++field)
                    lines += ',' + std::to_string(dice_.between(1, 4));
                lines += dice_.oneIn(2) ? ",true" : ",false";
            }
            lines += '\n';
        }
        add("new", lines);
    }

    template <class Line>
    void addLines(const std::string& key, Line line) {
        if (!dice_.oneIn(3)) return;
        std::string lines = "\n";
        for (int count = dice_.between(1, 6); count > 0; --count) lines += line() + '\n';
        add(key, lines);
    }

    CellPoint anyCell() {
        const int row = dice_.between(0, rows_ - 1);
        return {row, dice_.between(0, columns_ - 1)};
    }

    /// Neighbouring cells, which may turn back on themselves or leave the board.
    std::string walk(int length) {
        CellPoint point = anyCell();
        std::string cells = textOf(point);
        // The start counts towards the length, so a walk of 2 takes a single step.
        while (--length > 0) {
            point = dice_.pick(CellPoint::get_around(point.row, point.col));
            cells += ',' + textOf(point);
        }
        return cells;
    }

    std::string square() {
        const CellPoint anchor = anyCell();
        std::string cells;
        for (const CellPoint point : CellPoint::get_block(anchor.row, anchor.col)) {
            cells += textOf(point) + ',';
        }
        return cells;
    }

    /// One portal, a pair that feed each other, or one from the foot of a column to its head.
    std::string portals() {
        const CellPoint to = anyCell();
        // Row 0 is the foot of the board. The receiving cell is written first: with `to` at 8,4
        // and the foot chosen, the line is "8,4:0,4".
        const CellPoint from = dice_.oneIn(3) ? CellPoint(0, to.col) : anyCell();
        const std::string portal = textOf(to) + ':' + textOf(from);
        return dice_.oneIn(4) ? portal + '\n' + textOf(from) + ':' + textOf(to) : portal;
    }

    Dice dice_;
    int rows_ = 0;
    int columns_ = 0;
    std::string text_;
};

}  // namespace

std::string randomLevel(long number) {
    return Writer(number).write();
}
