/*
 * Runs the window's show animation on its root, and on closing the close animation, after which
 * the root leaves the scene.
 */
#include "Common/Window/UiBaseAnimatedShow.h"

void UiBaseAnimatedShow::Show() {
    if (!m_Root) return;
    SetMaxZOrderInCurrentScene(m_Root);
    m_Timeline = engine::Timeline::load(m_CsbPath);
    if (!m_Timeline) return;
    m_Timeline->play(m_ShowAnimName);
    m_Root->run(m_Timeline);
}

void UiBaseAnimatedShow::Detach() {
    UiBaseWindow::Detach();
    m_Timeline = nullptr;
}

void UiBaseAnimatedShow::OnClickClose() {
    if (m_Timeline) {
        // The callback holds its own pointer, since `Detach` clears `m_Root` before the animation
        // has ended.
        m_Timeline->setOnRangeEnd(m_CloseAnimName,
                                  [root = m_Root.get()] { root->removeFromParent(); });
        m_Timeline->play(m_CloseAnimName);
        PlayCloseSound();
    }
    Detach();
}
