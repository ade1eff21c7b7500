#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Builds the node tree of a ".csb" file; null when that is missing or broken. `Timeline::load`
/// gives the file's timeline.
Node* loadLayout(std::string_view file);

}  // namespace engine
