#pragma once

#include "engine/ui/Menu.h"

/// The menu of the world map's level buttons. It draws only those on the screen, and those
/// together, so that a frame costs the same however many levels there are. The buttons are at z 0
/// and do not overlap; what is above them is drawn as usual.
class StageMenu : public engine::Menu {
public:
    static StageMenu* create() { return engine::make<StageMenu>(); }

protected:
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) override;
};
