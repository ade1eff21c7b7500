#include "dialog/DialogVeil.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "services/PUI.h"

using engine::Node;

namespace {

/// The name of the dimming in every layout of a dialog or window.
constexpr const char* kDimming = "sprite_dialog_back";
constexpr const char* kVeilName = "dialog_veil";
/// Longer than any pause between a dialog and the one that follows it, and than any dimming takes
/// to darken.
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

    Node* const dimming = dimming_of(leaving);
    Node* const child = child_holding(holder, leaving);
    if (dimming && child) keep(leaving, dimming, holder, child->zOrder() - 1);
}

void DialogVeil::hold_for_next_scene(Node* leaving) {
    Node* scene = leaving;
    while (scene && scene->parent()) scene = scene->parent();
    if (scene == leaving) return;

    if (DialogVeil* const veil = veil_on(leaving->parent()); veil && veil->stands_in_for(leaving)) {
        veil->move_to(scene, 0);
        return veil->wait_for_next(leaving);
    }
    if (Node* const dimming = dimming_of(leaving)) keep(leaving, dimming, scene, 0);
}

void DialogVeil::carry(Node* left, Node* holder) {
    DialogVeil* const veil = veil_on(left);
    if (!veil || !holder || veil->successor_) return;

    int front = 0;
    for (const Node* child : holder->children()) front = std::max(front, child->zOrder());
    veil->move_to(holder, front);
}

void DialogVeil::keep(Node* leaving, Node* dimming, Node* holder, int z) {
    DialogVeil* const veil = engine::make<DialogVeil>(leaving, dimming);
    if (!veil) return;
    const engine::Vec2 middle = veil->world_middle();
    holder->addChild(veil, z);

    dimming->removeFromParent(/*cleanup=*/false);
    veil->addChild(dimming, 0);
    dimming->setAnchor({0, 0});
    dimming->setScale(1);
    dimming->setRotation(0);
    veil->lay_out(middle);
}

Node* DialogVeil::dimming_of(Node* leaving) {
    Node* const dimming = leaving ? PUI::of_find_by_name(leaving, kDimming) : nullptr;
    if (!dimming || !dimming->isShowing() || dimming->opacity() == 0) return nullptr;
    return dimming;
}

// It is far larger than the screen, so that where its middle lies is all that matters.

engine::Vec2 DialogVeil::world_middle() const {
    const engine::Size size = dimming_->contentSize();
    return dimming_->toWorld({size.width / 2, size.height / 2});
}

void DialogVeil::move_to(Node* holder, int z) {
    const engine::Vec2 middle = world_middle();
    removeFromParent(/*cleanup=*/false);
    holder->addChild(this, z);
    lay_out(middle);
}

void DialogVeil::lay_out(engine::Vec2 world_middle) {
    const engine::Size size = dimming_->contentSize();
    const engine::Vec2 middle = toLocal(world_middle);
    dimming_->setPosition(middle.x - size.width / 2, middle.y - size.height / 2);
}

void DialogVeil::pass_on(Node* holder, Node* coming) {
    DialogVeil* const veil = veil_on(holder);
    if (!veil || veil->successor_) return;

    Node* const own = coming ? PUI::of_find_by_name(coming, kDimming) : nullptr;
    if (!own) return veil->fade();
    // Behind the next one too, which may lie lower than the one that left.
    if (Node* const child = child_holding(holder, coming); child && veil->isInFrontOf(*child)) {
        veil->setZOrder(child->zOrder() - 1);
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
