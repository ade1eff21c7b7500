/*
 * Takes a listener off its node and then off the dispatcher, whose reference may be the last.
 */
#include "engine/input/Listener.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

void Listener::remove() {
    if (!std::exchange(added_, false)) return;
    if (node_) std::erase(std::exchange(node_, nullptr)->listeners_, this);
    std::erase(events().listeners_, this);
}

}  // namespace engine
