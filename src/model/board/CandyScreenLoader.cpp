/*
 * Turns the text of single board keys into values and flags on the cells of a CandyScreen. Grids
 * mostly go through load_member, which writes one member per cell. Lists of points are split by
 * lines_of into fields, paired into points and tested against the board before a cell is touched.
 * The order of calls matters: portals and walls are tested against the map, so load_s_map comes
 * before them, and load_d_bomb_timer comes after load_d_tool, whose values it partly replaces. Row
 * 0 is the bottom of the board and the last row its top.
 */
#include "model/board/CandyScreenLoader.h"

#include <algorithm>

namespace {

/// Separators of matrix text.
constexpr const char* kDigits = "";
constexpr const char* kCommas = ",";

using Fields = std::vector<std::string>;

/// A list, or a line of one, that cannot hold so much as "0,0" counts as absent.
bool is_absent(const std::string& text) {
    return text.size() <= 2;
}

/// The fields of each line that has at least `fewest` of them.
std::vector<Fields> lines_of(const std::string& value, size_t fewest) {
    // Lines that are too short are dropped here, so callers may read the first `fewest` fields
    // without a check of their own. Extra fields are kept, and the caller decides what they mean.
    std::vector<Fields> lines;
    for (const std::string& line : PF::spilt(value, "\n")) {
        Fields fields = PF::spilt(line, ",");
        if (!is_absent(line) && fields.size() >= fewest) lines.push_back(std::move(fields));
    }
    return lines;
}

/// A line's fields are read in pairs of row and column.
CellPoint point_in(const Fields& fields, size_t pair) {
    // Needs at least 2 * pair + 2 fields, as the index is not checked. Pair 1 reads fields 2 and
    // 3, which is why callers that take two points ask lines_of for 4.
    return {PF::to_int(fields[2 * pair]), PF::to_int(fields[2 * pair + 1])};
}

/// The first point of each line, where that is on the board.
std::vector<CellPoint> points_in(const std::string& value, const CandyScreen& screen) {
    std::vector<CellPoint> points;
    for (const Fields& fields : lines_of(value, 2)) {
        const CellPoint point = point_in(fields, 0);
        if (screen.is_valid(point)) points.push_back(point);
    }
    return points;
}

/// The fields of a spawn point that has a generator of its own, after its row and column.
enum GeneratorField { kKind = 2, kChance, kKind2, kChance2, kIsSequence, kGeneratorFields };

void set_generator(CandyCell& cell, const Fields& fields) {
    // The first kind is raised to at least 0 and its chance to at least 1, while the second pair
    // is stored as read, negative numbers included.
    cell.new_type = std::max(PF::to_int(fields[kKind]), 0);
    cell.new_radio = std::max(PF::to_int(fields[kChance]), 1);
    cell.new_type2 = PF::to_int(fields[kKind2]);
    cell.new_radio2 = PF::to_int(fields[kChance2]);
    cell.ib_new_sequence = fields[kIsSequence] == "true";
}

}  // namespace

// The board is borrowed, not owned, and its size is copied, so the board must outlive the loader
// and keep its size meanwhile.
CandyScreenLoader::CandyScreenLoader(CandyScreen* screen)
    : row_count(screen->row_count), column_count(screen->column_count), screen(screen) {}

// Overwrites the member in the cells of points(), whatever they held before. A loader that must
// leave some cells alone, such as load_d_bomb_timer, therefore parses its own matrix.
void CandyScreenLoader::load_member(int CandyCell::*member, const std::string& value,
                                    const char* separator) {
    const IntMatrix matrix = PF::parse_matrix(value, separator, row_count, column_count, 0);
    for (const auto [row, col] : screen->points()) {
        screen->cells[row][col].*member = matrix[row][col];
    }
}

// Callers pass points straight from the text and use at() on them after this test, with no
// is_valid of their own in between.
bool CandyScreenLoader::are_playable(CellPoint first, CellPoint second) const {
    return screen->is_cell_symbol(first.row, first.col) &&
           screen->is_cell_symbol(second.row, second.col);
}

void CandyScreenLoader::load_s_map(const std::string& value) {
    load_member(&CandyCell::map, value, kDigits);
    // The scan runs from the top row down and stops at the first row with a playable cell, so an
    // empty row below a playable one does not move bug_top_row.
    for (int row = row_count - 1; row >= 0; --row) {
        if (std::ranges::any_of(screen->cells[row], &CandyCell::is_playable)) break;
        screen->bug_top_row = row;
    }
}

void CandyScreenLoader::load_s_map_top_half(const std::string& value) {
    screen->map_top_half = PF::parse_matrix(value, kDigits, 1, column_count, 0).front();
}

void CandyScreenLoader::load_s_jelly(const std::string& value) {
    load_member(&CandyCell::jelly, value, kDigits);
}

void CandyScreenLoader::load_s_new(const std::string& value) {
    if (is_absent(value)) {
        for (CandyCell& cell : screen->cells.back()) {
            cell.ib_new = true;
            cell.new_type = NewType::none;
            cell.new_radio = 1;
        }
    }
    for (const Fields& fields : lines_of(value, 2)) {
        const CellPoint point = point_in(fields, 0);
        // kGeneratorFields is 7, so a line holds either exactly 2 fields, a plain spawn point, or
        // at least 7. A line of 3 to 6 fields is skipped whole and marks no spawn point.
        const bool has_generator = fields.size() >= kGeneratorFields;
        if (!screen->is_valid(point) || (fields.size() != 2 && !has_generator)) continue;
        screen->at(point).ib_new = true;
        if (has_generator) set_generator(screen->at(point), fields);
    }
}

void CandyScreenLoader::load_s_from(const std::string& value) {
    std::string list = value;
    // With one separator both points can be read as pairs: "3,4:5,6" becomes four fields, where
    // 3,4 is the cell that receives and 5,6 the source it receives from.
    PF::replaceall(list, ":", ",");
    for (const Fields& fields : lines_of(list, 4)) {
        const CellPoint to = point_in(fields, 0);
        const CellPoint source = point_in(fields, 1);
        if (to == source || !are_playable(to, source)) continue;
        // A cell can gather several sources. of_get_from_point tries them in the order in which
        // they were listed.
        screen->at(to).from_points.push_back(source);
        screen->at(to).ib_from = true;
        screen->at(source).ib_from_source = true;
    }
}

void CandyScreenLoader::load_s_exit(const std::string& value) {
    if (is_absent(value)) {
        for (CandyCell& cell : screen->cells.front()) cell.ib_exit = true;
    }
    for (const CellPoint point : points_in(value, *screen)) screen->at(point).ib_exit = true;
}

void CandyScreenLoader::load_s_bar(const std::string& value) {
    for (const Fields& fields : lines_of(value, 4)) {
        CellPoint low = point_in(fields, 0);
        CellPoint high = point_in(fields, 1);
        if (!are_playable(low, high) || !CellPoint::is_near(low, high)) continue;
        // After the swap `low` is the lower or left cell, so the text may name the two in either
        // order. For "3,4,2,4" low becomes 2,4 and gets the upper bar, and 3,4 gets the lower one.
        // Both sides are marked, so either cell alone tells of the wall.
        if (low.row > high.row || low.col > high.col) std::swap(low, high);

        if (low.row == high.row) {
            screen->at(low).ib_bar_right = screen->at(high).ib_bar_left = true;
        } else {
            screen->at(low).ib_bar_up = screen->at(high).ib_bar_down = true;
        }
    }
}

void CandyScreenLoader::load_s_road(const std::string& value) {
    for (const Fields& fields : lines_of(value, 4)) {
        std::vector<CellPoint> road;
        // The division drops an odd last field: 7 fields give 3 points. Points off the board are
        // left out, and the road joins the ones that remain.
        for (size_t pair = 0; pair < fields.size() / 2; ++pair) {
            const CellPoint point = point_in(fields, pair);
            if (screen->is_valid(point)) road.push_back(point);
        }
        // Cells are marked only after this test, so a road cut down to one point leaves no ib_road
        // behind.
        if (road.size() < 2) continue;
        for (const CellPoint point : road) screen->at(point).ib_road = true;
        screen->roads.push_back(std::move(road));
    }
}

void CandyScreenLoader::load_d_tool(const std::string& value) {
    load_member(&CandyCell::tool, value, kCommas);
    for (const CellPoint point : screen->points()) {
        CandyCell& cell = screen->at(point);
        // The text gives only the kind of tool, so the stage of a bomb has to be set separately.
        if (cell.tool == ToolKind::bomb) cell.tool_state = BombStage::armed;
    }
}

void CandyScreenLoader::load_d_bomb_timer(const std::string& value) {
    const IntMatrix timers = PF::parse_matrix(value, kCommas, row_count, column_count, 0);
    for (const auto [row, col] : screen->points()) {
        // Zero keeps the tool that load_d_tool set. Run in the other order, load_d_tool would
        // overwrite the bomb_timer written below.
        if (timers[row][col] <= 0) continue;
        CandyCell& cell = screen->cells[row][col];
        cell.tool = ToolKind::bomb_timer;
        cell.timer = timers[row][col];
        cell.ib_timer_new = false;
    }
}

void CandyScreenLoader::load_d_lock(const std::string& value) {
    load_member(&CandyCell::lock, value, kDigits);
}

void CandyScreenLoader::load_d_oil(const std::string& value) {
    load_member(&CandyCell::oil, value, kDigits);
}

void CandyScreenLoader::load_d_coin(const std::string& value) {
    load_member(&CandyCell::coin, value, kDigits);
}

void CandyScreenLoader::load_d_wind(const std::string& value) {
    load_member(&CandyCell::wind, value, kDigits);
}

void CandyScreenLoader::load_help_screen(const std::string& value) {
    screen->help_screen = PF::parse_matrix(value, kDigits, row_count, column_count, 0);
}

void CandyScreenLoader::load_help_points(const std::string& value) {
    for (const CellPoint point : points_in(value, *screen)) screen->help_points.push_back(point);
}

// Unlike the other lists, this one takes lines of any length.
void CandyScreenLoader::load_helping_magic_gaming_points(const std::string& value) {
    for (const std::string& line : PF::spilt(value, "\n")) {
        const Fields fields = PF::spilt(line, ",");
        if (fields.size() < 2) continue;
        const CellPoint point = point_in(fields, 0);
        if (screen->is_valid(point)) screen->helping_magic_gaming_points.push_back(point);
    }
}
