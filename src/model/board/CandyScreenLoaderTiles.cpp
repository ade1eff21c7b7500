#include <algorithm>

#include "model/board/CandyScreenLoader.h"

namespace {

/// Shorter texts count as absent.
constexpr size_t kShortestLayout = 10;
constexpr size_t kShortestCsv = 3;

struct Tile {
    int id;
    const char* token;
};

/// What the tiles of the "symbol" and "color2" layers are called in a level text.
constexpr Tile kTiles[] = {
    {0, "-1"},  {4, "0"},  {5, "1"},  {6, "2"},  {7, "3"},  {8, "4"},  {9, "5"},
    {10, "-1"}, {11, "*"}, {12, "H"}, {16, "M"}, {17, "X"}, {18, "J"}, {19, "A"},
    {20, "B"},  {21, "C"}, {22, "N"}, {24, "D"}, {25, "E"},
};

const char* token_of(int id) {
    const auto* tile = std::ranges::find(kTiles, id, &Tile::id);
    return tile == std::end(kTiles) ? "" : tile->token;
}

std::string tokens_of(const std::string& csv) {
    std::string text;
    for (const std::string& line : PF::spilt(csv, "\n")) {
        if (line.size() < kShortestCsv) continue;
        if (text.size() >= kShortestCsv) text += '\n';
        for (const std::string& field : PF::spilt(line, ",")) {
            if (!field.empty()) text.append(token_of(PF::to_int(field))).append(",");
        }
    }
    return text;
}

}  // namespace

void CandyScreenLoader::parse_tmx_standard1(std::string& value, const std::string& layer,
                                            const std::string& layout_text) {
    if (layout_text.size() < kShortestLayout) return;
    std::string csv = PF::key_tmx_matrix(layout_text, layer);
    if (csv.size() < kShortestCsv) return;

    if (layer == "symbol" || layer == "color2") csv = tokens_of(csv);
    // The tile set draws one layer of jelly as tile 3 and one lock as tile 23.
    if (layer == "jelly") PF::replaceall(csv, "3", "1");
    if (layer == "lock") PF::replaceall(csv, "23", "1");
    if (layer == "map" || layer == "jelly" || layer == "lock") std::erase(csv, ',');
    value = std::move(csv);
}
