#include "Common/Map/TileExpandHelper.h"

using engine::Vec2;

namespace {

constexpr Vec2 kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

void expand(Vec2 tile, int count, Vec2* neighbours) {
    for (int i = 0; i < count; ++i) neighbours[i] = tile + kSteps[i];
}

void expand(Vec2 tile, int count, std::vector<Vec2>& neighbours) {
    neighbours.resize(count);
    expand(tile, count, neighbours.data());
}

}  // namespace

void TileExpandHelper::Expand4Direction(const Vec2& tile, std::vector<Vec2>& neighbours) {
    expand(tile, 4, neighbours);
}

void TileExpandHelper::Expand8Direction(const Vec2& tile, std::vector<Vec2>& neighbours) {
    expand(tile, 8, neighbours);
}

void TileExpandHelper::Expand4Direction(const Vec2& tile, Vec2* neighbours) {
    expand(tile, 4, neighbours);
}

void TileExpandHelper::Expand8Direction(const Vec2& tile, Vec2* neighbours) {
    expand(tile, 8, neighbours);
}
