#pragma once

#include "engine/base/PropertyList.h"

namespace engine {

/// Turns the share of the time that has passed into the share of the way covered.
using Ease = float (*)(float progress);

/// The ease of this name. Throws `MalformedAsset` when there is none.
Ease readEase(const PropertyList& name);

}  // namespace engine
