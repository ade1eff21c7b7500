#pragma once

#include "engine/base/PropertyList.h"
#include "engine/scene/Node.h"

namespace engine {

/// Makes a node of the "type" that a layout describes, with the fields that only this type has.
/// A missing picture leaves it blank; a missing font or particle file gives null. Throws
/// `MalformedAsset`.
Node* createNodeOfType(const PropertyList& content);

/// Sets those of the fields common to all types that are given. Throws `MalformedAsset`.
void readCommonFields(const PropertyList& content, Node& node);

}  // namespace engine
