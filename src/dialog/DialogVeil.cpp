#include "dialog/DialogVeil.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "services/PUI.h"

using engine::Node;

namespace {

/// The name of the dimming in every layout of a dialog or window.
constexpr const char* kDimming = "sprite_dialog_back";
constexpr const char* kVeilName = "dialog_veil";
/// Longer than any pause between a dialog and the one that follows it.
constexpr float kLongestWaitSeconds = 1;
/// As long as a closing dialog's dimming takes to fade.
constexpr float kFadeSeconds = 10.f / 60;

/// The child of `holder` that `node` lies in, or null.
Node* child_holding(Node* holder, Node* node) {
    while (node && node->parent() != holder) node = node->parent();
    return node;
}

DialogVeil* veil_on(Node* holder) {
    return holder ? dynamic_cast<DialogVeil*>(holder->childNamed(kVeilName)) : nullptr;
}

}  // namespace

void DialogVeil::hold(Node* leaving, Node* holder) {
    // What leaves may have opened on a veil that it has not taken over yet.
    if (DialogVeil* const veil = veil_on(holder); veil && veil->stands_in_for(leaving)) {
        return veil->wait_for_next(leaving);
    }

    Node* const dimming = leaving ? PUI::of_find_by_name(leaving, kDimming) : nullptr;
    Node* const child = child_holding(holder, leaving);
    if (!dimming || !child || !dimming->isShowing() || dimming->opacity() == 0) return;

    // It is far larger than the screen, so that where its middle lies is all that matters.
    const engine::Size size = dimming->contentSize();
    const engine::Vec2 middle =
        holder->toLocal(dimming->toWorld({size.width / 2, size.height / 2}));
    DialogVeil* const veil = engine::make<DialogVeil>(leaving, dimming);
    if (!veil) return;
    holder->addChild(veil, child->zOrder() - 1);

    dimming->removeFromParent(/*cleanup=*/false);
    veil->addChild(dimming, 0);
    dimming->setAnchor({0, 0});
    dimming->setScale(1);
    dimming->setRotation(0);
    dimming->setPosition(middle.x - size.width / 2, middle.y - size.height / 2);
}

void DialogVeil::pass_on(Node* holder, Node* coming) {
    DialogVeil* const veil = veil_on(holder);
    if (!veil || veil->successor_) return;

    Node* const own = coming ? PUI::of_find_by_name(coming, kDimming) : nullptr;
    if (!own) return veil->fade();
    // Behind the next one too, which may lie lower than the one that left.
    if (Node* const child = child_holding(holder, coming)) {
        veil->setZOrder(std::min(veil->zOrder(), child->zOrder() - 1));
    }
    veil->take_over(own);
}

DialogVeil::DialogVeil(Node* leaving, Node* dimming) : leaving_(leaving), dimming_(dimming) {
    setName(kVeilName);
}

bool DialogVeil::init() {
    wait();
    return true;
}

void DialogVeil::wait() {
    after(kLongestWaitSeconds, [this] { fade(); });
}

bool DialogVeil::stands_in_for(Node* leaving) const {
    return successor_ && successor_->isDescendantOf(leaving);
}

/// The dimming of `leaving` stays hidden, and this one waits again.
void DialogVeil::wait_for_next(Node* leaving) {
    unschedule("follow");
    successor_ = nullptr;
    leaving_ = leaving;
    stopAllActions();
    wait();
}

void DialogVeil::take_over(Node* dimming) {
    stopAllActions();
    successor_ = dimming;
    successor_opacity_ = dimming->opacity();
    dimming->setVisible(false);

    float waited = 0;
    schedule("follow", 0, [this, waited](float seconds) mutable {
        waited += seconds;
        if (waited > kLongestWaitSeconds) return fade();
        follow();
    });
}

/// The next one's dimming takes over once it is as dark and nothing of the one that left shows
/// in front of it; or at once when the next one starts to close.
void DialogVeil::follow() {
    const int opacity = successor_->opacity();
    const bool closing = opacity < successor_opacity_;
    successor_opacity_ = opacity;
    if (!closing && (leaving_->isShowing() || opacity < dimming_->opacity())) return;

    unschedule("follow");
    successor_->setVisible(true);
    removeFromParent();
}

void DialogVeil::fade() {
    setName("");  // Nothing takes it over any more.
    unschedule("follow");
    if (successor_) successor_->setVisible(true);
    stopAllActions();
    run(engine::sequence(engine::fadeOut(kFadeSeconds), engine::removeSelf()));
}
