/*
 * Gives a new layer the visible size that the director reports.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(director().visibleSize());
}

}  // namespace engine
