#include "Common/Map/OrthoTileMapHelper.h"

#include <cmath>

bool OrthoTileMapHelper::GetTileCenterPosition(const engine::TileMap* map, const engine::Vec2& tile,
                                               engine::Vec2& position) {
    const auto [width, height] = map->tileSize();
    position = {tile.x * width + width / 2, (map->mapSize().height - tile.y) * height - height / 2};
    return true;
}

bool OrthoTileMapHelper::GetTileCoord(const engine::TileMap* map, const engine::Vec2& position,
                                      engine::Vec2& tile) {
    const auto [width, height] = map->tileSize();
    const auto [columns, rows] = map->mapSize();
    tile = {std::trunc(position.x / width), std::trunc(rows - std::trunc(position.y / height) - 1)};
    return tile.x >= 0 && tile.y >= 0 && tile.x < columns && tile.y < rows;
}
