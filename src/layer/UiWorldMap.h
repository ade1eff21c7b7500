#pragma once

#include "engine/scene/Node.h"

/// The overlay of the world map: it wires the top bar's gift, shop and about buttons to their
/// windows, and hides the gifts that have been taken.
class UiWorldMap : public engine::Node {
public:
    static UiWorldMap* create() { return engine::make<UiWorldMap>(); }
    UiWorldMap();

    void Init(engine::Node* topBar);
    void Refresh();

private:
    class Impl;
    /// A child of this node.
    Impl* m_Impl;
};
