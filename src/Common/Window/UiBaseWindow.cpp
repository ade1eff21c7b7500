/*
 * Carries a window from its layout file to its end. `Create` loads and scales the root, `Init`
 * wires the close button, and a click leads through `OnClickClose` to `Dispose`, which may delete
 * the object. Most steps check `m_Root`, which is null when the layout did not load.
 */
#include "Common/Window/UiBaseWindow.h"

#include <algorithm>

#include "Common/Audio.h"
#include "Common/Node/NodeTraversal.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

using engine::director;
using engine::Node;

namespace {

constexpr int kZOrderOfEmptyScene = -999999;
// Below this world width the window shrinks: at 360 the root's scale is 0.75, at 600 it stays 1.
constexpr float kLayoutWidth = 480;

}  // namespace

// Never destroyed, like the animated windows it lists.
std::unordered_set<UiBaseWindow*>& UiBaseWindow::m_Instances =
    *new std::unordered_set<UiBaseWindow*>;

void UiBaseWindow::Create() {
    if (m_Root) return;
    m_Root = engine::loadLayout(m_CsbPath);
    if (!m_Root) return;
    // In a narrower world the close button would lie off the screen.
    m_Root->setScale(std::min(1.f, director().visibleSize().width / kLayoutWidth));
    Init();
}

void UiBaseWindow::Init() {
    Node* const node = NodeFind::FindNodeByNameBfs(m_Root, m_CloseButtonName);
    // The cast gives null for a missing node too, and the window then simply has no close handler.
    if (auto* const button = dynamic_cast<engine::Widget*>(node)) {
        button->setOnClick([this] { OnClickClose(); });
    }
}

void UiBaseWindow::Show() {
    if (m_Root) m_Root->setVisible(true);
}

void UiBaseWindow::Detach() {
    m_Root = nullptr;
}

void UiBaseWindow::OnClickClose() {
    // Sound and root come first, because `Dispose` drops the root and may delete this object.
    PlayCloseSound();
    if (m_Root) m_Root->removeFromParent();
    Dispose();
}

void UiBaseWindow::SetOpacityModifyRGB(bool on) {
    NodeTraversal::TraverseAll(m_Root, [on](Node* node) { node->setOpacityModifiesColor(on); });
}

int UiBaseWindow::GetCurrentSceneMaxLocalZOrder() {
    const Node* const scene = director().runningScene();
    if (!scene || scene->children().empty()) return kZOrderOfEmptyScene;
    return scene->children().back()->zOrder();
}

void UiBaseWindow::SetMaxZOrderInCurrentScene(Node* node) {
    Node* const scene = director().runningScene();
    if (!node || !scene) return;
    if (!node->parent()) scene->addChild(node);
    node->setPosition(director().visibleSize().center());
    node->setZOrder(GetCurrentSceneMaxLocalZOrder() + 1);
}

void UiBaseWindow::PlayCloseSound() const {
    Audio::GetInstance()->Play(m_CloseSound);
}

void UiBaseWindow::Dispose() {
    Detach();
    // Only a listed window is deleted; one made elsewhere stays with its owner. No member may be
    // touched after this line.
    if (m_Instances.erase(this) > 0) delete this;
}
