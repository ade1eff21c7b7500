#pragma once

#include "engine/scene/TileMap.h"

/// Converts between a map's positions and its tiles: (column, row), with row 0 at the top.
class OrthoTileMapHelper {
public:
    /// Always true.
    static bool GetTileCenterPosition(const engine::TileMap* map, const engine::Vec2& tile,
                                      engine::Vec2& position);
    /// Whether the tile is on the map. Up to a tile left of or below the map still counts as on it.
    static bool GetTileCoord(const engine::TileMap* map, const engine::Vec2& position,
                             engine::Vec2& tile);
};
