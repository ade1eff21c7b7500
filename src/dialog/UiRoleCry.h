#pragma once

#include "engine/scene/Node.h"

/// Puts the crying character (`role`) into a layout, at its node "role_loc".
class UiRoleCry {
public:
    /// Reads the character and readies its picture, so that the frame that shows it need not.
    static void Preload();

    void Init(engine::Node* layout);
    void Show() const;

private:
    engine::Node* root = nullptr;
    engine::Node* role_loc = nullptr;
};
