#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

/// Hears one kind of event, once it is added to a node or, with a fixed priority, to the event
/// dispatcher. Its callbacks may be empty, and may be replaced while they run.
class Listener : public RefCounted {
public:
    /// The node it belongs to; null for a fixed priority.
    Node* node() const { return node_; }
    bool isAdded() const { return added_; }

    /// It hears nothing more, not even the rest of the event or touch under way.
    void remove();

private:
    friend class EventDispatcher;
    friend class Node;

    Node* node_ = nullptr;
    int priority_ = 0;
    bool added_ = false;
};

}  // namespace engine
