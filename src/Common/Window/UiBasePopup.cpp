#include "Common/Window/UiBasePopup.h"

#include "Common/Node/NodeTraversal.h"
#include "engine/ui/Button.h"

void UiBasePopup::Show() {
    SetMaxZOrderInCurrentScene(m_Root);
    Popup(m_Root, m_Root);
}

void UiBasePopup::OnClickClose() {
    PlayCloseSound();
    Popdown(m_Root, m_Root, [root = m_Root.get()] { root->removeFromParent(); });

    // The window is gone before its picture is, so no button may answer any more.
    NodeTraversal::TraverseAll(m_Root, [](engine::Node* node) {
        if (auto* const button = dynamic_cast<engine::Button*>(node)) button->setOnClick(nullptr);
    });
    Dispose();
}
