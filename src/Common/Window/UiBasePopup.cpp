#include "Common/Window/UiBasePopup.h"

#include "Common/Node/NodeTraversal.h"
#include "engine/ui/Widget.h"

void UiBasePopup::Show() {
    SetMaxZOrderInCurrentScene(m_Root);
    Popup(m_Root, m_Root);
}

void UiBasePopup::OnClickClose() {
    PlayCloseSound();
    Popdown(m_Root, m_Root, [root = m_Root.get()] { root->removeFromParent(); });

    // The window is gone before its picture is, so nothing may answer any more.
    NodeTraversal::TraverseAll(m_Root, [](engine::Node* node) {
        auto* const widget = dynamic_cast<engine::Widget*>(node);
        if (widget && widget->isTouchable()) widget->setOnClick(nullptr);
    });
    Dispose();
}
