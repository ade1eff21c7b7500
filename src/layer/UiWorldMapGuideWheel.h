#pragma once

#include "engine/scene/Node.h"

/// The hint that turns on the lottery button until the player has touched the map once.
class UiWorldMapGuideWheel {
public:
    void Create();
    /// Null before `Create`.
    engine::Node* GetRoot() const { return m_Root; }

    /// Whether the player has seen the hint and dismissed it.
    static bool IsShown();
    /// Records that, and saves the user data.
    static void MarkShown();

private:
    engine::Ref<engine::Node> m_Root;
};
