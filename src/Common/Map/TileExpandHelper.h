#pragma once

#include <vector>

#include "engine/base/Geometry.h"

/// Lists a tile's neighbours clockwise from the one above: the four beside it, then the corners.
class TileExpandHelper {
public:
    static void Expand4Direction(const engine::Vec2& tile, std::vector<engine::Vec2>& neighbours);
    static void Expand8Direction(const engine::Vec2& tile, std::vector<engine::Vec2>& neighbours);

    /// These write the first four or eight elements of an array.
    static void Expand4Direction(const engine::Vec2& tile, engine::Vec2* neighbours);
    static void Expand8Direction(const engine::Vec2& tile, engine::Vec2* neighbours);
};
