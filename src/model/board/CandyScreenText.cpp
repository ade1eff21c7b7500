/*
 * Builds a board from a level text and writes a fresh level section. The constructor fixes the
 * size, lists the points, and then runs of_load and of_load_help, which hand the values key by key
 * to a CandyScreenLoader. A layer of the tile map, where there is one, takes the place of the
 * level text's value for map, jelly, symbol, color2 and lock.
 */
#include <algorithm>
#include <string_view>

#include "model/board/CandyScreen.h"
#include "model/board/CandyScreenLoader.h"

namespace {

constexpr int kFewestRows = 4;
constexpr int kFewestColumns = 3;
// of_get_symbol_matrix_random may strike out two colours for a cell, so fewer than three could
// leave it none.
constexpr int kFewestColors = 3;
// CandyTarget counts colours 0 to 7 in a table of eight entries, so a higher limit needs more
// goals there.
constexpr int kMostColors = 8;

/// Shorter values stand for "none".
constexpr size_t kShortestPictureName = 5;
constexpr size_t kShortestHelpScreen = 11;

constexpr std::string_view kBoosterNames = "hammer,cross,same,reset,exchange";

}  // namespace

// Clamping gives at least 4 rows and 3 columns whatever the text says, so the loader can use the
// first and last row without a test. The matrices are sized from the clamped members, which must
// therefore be declared before them.
CandyScreen::CandyScreen(const std::string& level_text, const std::string& layout_text)
    : row_count(std::clamp(PF::keyint(level_text, "row_count"), kFewestRows, kMaxSide)),
      column_count(std::clamp(PF::keyint(level_text, "column_count"), kFewestColumns, kMaxSide)),
      color_count(std::clamp(PF::keyint(level_text, "color_count"), kFewestColors, kMostColors)),
      bug_top_row(row_count - 1),
      cells(PF::create_matrix(row_count, column_count, CandyCell())),
      map_top_half(column_count, 0),
      cell_clears(PF::create_matrix(row_count, column_count, CandyCellClear())),
      combine(PF::create_matrix<int>(row_count, column_count, ToolKind::none)) {
    // The list has to be complete before of_load, which ends by walking it in of_format_all. Its
    // order, bottom row first and left to right, is what of_get_symbol_matrix_random builds on.
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) points_.emplace_back(row, col);
    }
    of_load(PF::key(level_text, "screen"), layout_text);
    of_load_help(PF::key(level_text, "help"));
    screen_clear = std::make_unique<CandyScreenClear>(this);
    // Asks the loaded cells, so it has to come after of_load.
    ib_goods_new = !find_playable([](const auto& cell) { return cell.can_create_goods(); }).empty();
}

void CandyScreen::of_load(const std::string& section, const std::string& layout_text) {
    CandyScreenLoader loader(this);
    const auto value = [&](const char* key) { return PF::key_format(section, key); };
    // The key doubles as the name of the layer. parse_tmx_standard1 leaves the text alone when the
    // layout or the layer is too short, so the level's own value stays.
    const auto layer_or_value = [&](const char* key) {
        std::string text = value(key);
        loader.parse_tmx_standard1(text, key, layout_text);
        return text;
    };

    // Walls and portals need the map, and second colours the symbols.
    loader.load_s_map(layer_or_value("map"));
    loader.load_s_map_top_half(value("map_top_half"));
    loader.load_s_jelly(layer_or_value("jelly"));
    loader.load_s_new(value("new"));
    loader.load_s_from(value("from"));
    loader.load_s_exit(value("exit"));
    loader.load_s_bar(value("bar"));
    loader.load_s_road(value("road"));

    // Tools are loaded before timers, because a timer turns the tool of its cell into bomb_timer.
    loader.load_d_symbol(layer_or_value("symbol"));
    loader.load_d_tool(value("tool"));
    loader.load_d_bomb_timer(value("timer"));
    loader.load_d_color2(layer_or_value("color2"));
    loader.load_d_lock(layer_or_value("lock"));
    loader.load_d_oil(value("oil"));
    loader.load_d_coin(value("coin"));
    loader.load_d_wind(value("wind"));
    of_format_all();
}

void CandyScreen::of_load_help(const std::string& section) {
    CandyScreenLoader loader(this);
    help_png_begin = PF::key_format(section, "help_png_begin");
    help_png_before = PF::key_format(section, "help_png_before");
    const std::string lit_cells = PF::key_format(section, "help_screen");

    // The opening help needs both a picture and lit cells. A name as short as "a.png", with 5
    // characters, still counts.
    ib_help =
        help_png_begin.size() >= kShortestPictureName && lit_cells.size() >= kShortestHelpScreen;
    // This picture turns help on by itself, without lit cells, and takes the place of the opening
    // one.
    if (help_png_before.size() >= kShortestPictureName) {
        ib_help = true;
        help_png_begin.clear();
    }

    helping_magic_gaming = PF::key_format(section, "helping_magic_gaming");
    // A name that is not found in the list is cleared, and its points are not read.
    if (kBoosterNames.find(helping_magic_gaming) == std::string_view::npos) {
        helping_magic_gaming.clear();
    } else {
        loader.load_helping_magic_gaming_points(
            PF::key_format(section, "helping_magic_gaming_points"));
    }

    loader.load_help_screen(lit_cells);
    loader.load_help_points(PF::key_format(section, "help_points"));
}

void CandyScreen::of_format_all() {
    for (const CellPoint point : points_) at(point).of_format();
}

// Takes only the size and the number of colours from this board. The pieces are drawn anew, the
// map is fully playable and the rest is blank, so two calls can give different texts and the
// current cells are not saved.
std::string CandyScreen::of_create_string() const {
    const auto all = [this](int value) {
        return PF::create_matrix(row_count, column_count, value);
    };
    const std::string tag = "\r\n[screen]\r\n";
    std::string text = tag;
    const auto write = [&](const char* key, const IntMatrix& matrix, const char* separator) {
        text += PF::create_key(key, "\r\n" + PF::create_string(matrix, separator) + "\r\n");
        text += "\r\n";
    };

    write("map", all(MapKind::playable), "");
    write("jelly", all(0), "");
    write("symbol", of_get_symbol_matrix_random(), ",");
    for (const char* key : {"stone", "chocolate", "move_stone", "tool", "bomb_timer"}) {
        write(key, all(0), "");
    }
    write("color2", all(-1), ",");
    for (const char* key : {"lock", "oil", "coin"}) write(key, all(0), "");
    return text + tag;
}
