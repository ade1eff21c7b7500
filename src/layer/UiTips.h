#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The panel of tips under the world map's loading bar, of which one shows at a time.
class UiTips {
public:
    /// Builds a new panel, with every tip hidden.
    void Create();
    /// Shows one tip, picked at random.
    void Show();
    void HideAllItems();
    /// Null before `Create`.
    engine::Node* GetRoot() const { return m_Root; }

private:
    engine::Ref<engine::Node> m_Root;
    std::vector<engine::Node*> m_Items;
};
