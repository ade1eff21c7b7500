#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

/// Something a node does as time passes. It runs on one node at a time; `Actions.h` makes the
/// usual ones.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    /// The node it is running on; null before it starts and once it has stopped.
    Node* target() const { return target_; }
    int tag() const { return tag_; }

    /// An override calls this first.
    virtual void startWithTarget(Node* target) { target_ = target; }

    /// Lets `seconds` pass and tells whether the action is over. Any callback it makes may stop
    /// the action, after which `target()` is null.
    virtual bool step(float seconds) = 0;

    /// Called once, when the action is over or is cut short. An override calls this last.
    virtual void stop() { target_ = nullptr; }

private:
    friend class Node;
    friend class Scheduler;

    Node* target_ = nullptr;
    int tag_ = kNoTag;
    /// Tells this run from an earlier one that the scheduler may still list.
    unsigned run_ = 0;
};

}  // namespace engine
