/*
 * Loads the tips layout and treats its direct children as the tips, hiding them all before a
 * randomly picked one is made visible.
 */
#include "layer/UiTips.h"

#include "engine/layout/Layout.h"
#include "services/PF.h"

void UiTips::Create() {
    m_Items.clear();
    m_Root = engine::loadLayout("orvelane/cs/secenes/loading/tips/tips.csb");
    if (m_Root) m_Items = m_Root->children();
    HideAllItems();
}

void UiTips::Show() {
    HideAllItems();
    if (!m_Items.empty()) PF::rand_pick(m_Items)->setVisible(true);
}

void UiTips::HideAllItems() {
    for (engine::Node* item : m_Items) item->setVisible(false);
}
