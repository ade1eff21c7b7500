#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The measures of an orthogonal map of equal tiles.
class TileMap : public Node {
public:
    static TileMap* create(Size tiles, Size tileSize) { return make<TileMap>(tiles, tileSize); }
    TileMap(Size tiles, Size tileSize) : mapSize_(tiles), tileSize_(tileSize) {}

    /// In tiles.
    Size mapSize() const { return mapSize_; }
    Size tileSize() const { return tileSize_; }

private:
    Size mapSize_;
    Size tileSize_;
};

}  // namespace engine
