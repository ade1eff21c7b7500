#include "Common/Window/PopupHelper.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// Popping in and out use the tags crosswise. On a node that is both mask and panel, either still
// stops both actions of the other.
constexpr int kFirstTag = 9000;
constexpr int kSecondTag = 9001;

constexpr float kSmallScale = 0.6f;
constexpr float kOvershootScale = 1.1f;
constexpr float kOvershootSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kFadeSeconds = 0.4f;

void runInstead(Node* node, int tag, Action* action) {
    node->stopActionByTag(tag);
    node->run(action, tag);
}

TimedAction* bounceTo(float scale) {
    return sequence(scaleTo(kOvershootSeconds, kOvershootScale), scaleTo(kSettleSeconds, scale));
}

}  // namespace

void PopupHelper::Popup(Node* mask, Node* panel) {
    if (panel) {
        panel->setVisible(true);
        panel->setScale(kSmallScale);
        runInstead(panel, kFirstTag, bounceTo(1));
    }
    if (mask) {
        mask->setOpacity(0);
        runInstead(mask, kSecondTag, fadeTo(kFadeSeconds, 255));
    }
}

void PopupHelper::Popdown(Node* mask, Node* panel, std::function<void()> done) {
    if (mask) runInstead(mask, kFirstTag, fadeTo(kFadeSeconds, 0));
    if (panel) {
        runInstead(panel, kSecondTag, sequence(bounceTo(kSmallScale), call(std::move(done))));
    }
}
