#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"

namespace engine {

/// Where a frame of `shape` goes on a surface of `surface` pixels: centred and as large as fits,
/// in whole pixels from the lower left. An empty shape takes the whole surface.
Rect fittedFrame(Size surface, Size shape);

/// The pixels of a box of the surface, given from its lower left, with the top row first.
using PixelReader = std::function<Image(const Rect& box)>;

/// Plain quads, in pixels, that fill the surface around `frame` with the frame's own colours: a
/// margin follows the colours along the frame's edge beside it, dimmed, and darkens outwards.
std::vector<Quad> marginsAround(const Rect& frame, Size surface, const PixelReader& read);

}  // namespace engine
