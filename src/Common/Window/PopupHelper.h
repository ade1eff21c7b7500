#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// Pops a panel in or out while the mask behind it fades. Either node may be null.
class PopupHelper {
public:
    static void Popup(engine::Node* mask, engine::Node* panel);
    /// `done` runs when the panel has shrunk, so never without a panel.
    static void Popdown(engine::Node* mask, engine::Node* panel, std::function<void()> done);
};
