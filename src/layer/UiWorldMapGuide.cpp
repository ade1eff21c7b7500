/*
 * Hangs the hint on the node named node_tiger and takes it down at the first touch. Init must come
 * before onEnter, since it finds the node that the hint is attached to.
 */
#include "layer/UiWorldMapGuide.h"

#include "Common/Node/NodeFind.h"
#include "engine/input/EventDispatcher.h"

namespace {

constexpr int kBeforeTheScene = -1;

}  // namespace

UiWorldMapGuide::~UiWorldMapGuide() {
    StopListening();
}

void UiWorldMapGuide::Init(Node* topBar) {
    m_NodeTiger = NodeFind::Require(topBar, "node_tiger");
    m_TouchListener = engine::TouchListener::create();
    m_TouchListener->onBegan = [this](const engine::Touch&) {
        Dismiss();
        return true;
    };
    engine::events().addListener(m_TouchListener, kBeforeTheScene);
}

void UiWorldMapGuide::onEnter() {
    if (UiWorldMapGuideWheel::IsShown()) return;
    m_Wheel.Create();
    m_NodeTiger->addChild(m_Wheel.GetRoot());
}

void UiWorldMapGuide::onExit() {
    StopListening();
}

void UiWorldMapGuide::Dismiss() {
    // Without a wheel, as when the hint was dismissed in an earlier session, the touch removes
    // this node and records nothing.
    if (Node* const wheel = m_Wheel.GetRoot()) {
        wheel->removeFromParent();
        UiWorldMapGuideWheel::MarkShown();
    }
    StopListening();
    removeFromParent();
}

void UiWorldMapGuide::StopListening() {
    if (m_TouchListener) m_TouchListener->remove();
}
