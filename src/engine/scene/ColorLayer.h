#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour, which its children do not inherit.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color fill) { return make<ColorLayer>(fill); }
    explicit ColorLayer(Color fill) : fill_(fill) {}

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color fill_;
};

}  // namespace engine
