#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

/// The soft rim that a lesson draws just inside each hole of its dark mask. The mask's holes have
/// hard edges; the rim carries the darkness a few units on into a hole and lets it fade there, and
/// gives the hole the shape of what it shows. It darkens nothing outside its hole.
namespace lesson_rim {

struct Circle {
    engine::Vec2 centre;
    float radius = 0;
};

/// Which of a cell's eight neighbours are lit too, by row (upwards) and column, from −1 to 1 each;
/// the middle one is the cell itself.
using Neighbours = std::array<std::array<bool, 3>, 3>;

/// For a round button in the hole `box`: clear in the largest circle that the box holds and in the
/// `also` circles (such as the button's count badge), dark in the corners.
engine::Sprite* round(engine::Rect box, const std::vector<Circle>& also);

/// For one lit cell of a group: a rim along its sides where no lit neighbour joins it, and rounded
/// where two such sides meet. Null when every neighbour is lit.
engine::Sprite* cell(engine::Rect box, const Neighbours& lit);

}  // namespace lesson_rim
