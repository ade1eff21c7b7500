#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A rectangle, clear or filled with a colour that its children do not inherit.
class Panel : public Widget {
public:
    static constexpr Color kClear{0, 0, 0, 0};

    static Panel* create(Color fill = kClear) { return make<Panel>(fill); }

    explicit Panel(Color fill = kClear) : fill_(fill) {}

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        const Color color = fill_ * state.color;
        if (color.a == 0) return;
        renderer.fillRect({{}, contentSize()}, state.transform, vertexColor(color));
    }

private:
    Color fill_;
};

}  // namespace engine
