/*
 * Keeps listeners in one list and, for each event, picks out those on stage and of the right kind,
 * in order. A touch is offered in `touchBegan`; listeners that claim it are stored with it, and
 * its moves, end or cancellation go to them alone. Typing goes to the one listener in
 * `textFocus_`. Callbacks may add, remove or capture in the middle of an event, so events are
 * handed out from copies, and listeners are checked again before they are called.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// A listener without a node counts as on stage for as long as it is added.
bool isOnStage(const Listener& listener) {
    return listener.isAdded() && (!listener.node() || listener.node()->isOnStage());
}

bool isShowing(const Listener& listener) {
    return listener.isAdded() && (!listener.node() || listener.node()->isShowing());
}

/// Calls a copy of a callback, which may thus replace itself. An empty one answers false.
template <class Result, class... Parameters, class... Arguments>
Result notify(std::function<Result(Parameters...)> callback, Arguments... arguments) {
    return callback ? callback(arguments...) : Result();
}

// Where the swallower has no node, nobody sees through it.
bool seesThrough(const TouchListener& listener, const Node* swallower) {
    return listener.watchesDescendants && swallower && swallower->isDescendantOf(listener.node());
}

void moveTouch(Touch& touch, Vec2 location) {
    touch.previousLocation = std::exchange(touch.location, location);
}

}  // namespace

EventDispatcher& EventDispatcher::instance() {
    // Never destroyed, so `Listener::remove` can still reach it while static objects are torn
    // down.
    static auto* const dispatcher = new EventDispatcher;
    return *dispatcher;
}

void EventDispatcher::addListener(Listener* listener, int priority) {
    listener->remove();
    listener->added_ = true;
    listener->priority_ = priority;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeAllListeners() {
    while (!listeners_.empty()) listeners_.back()->remove();
    // Claimants hear no `onCancelled` here, since they are no longer added.
    touches_.clear();
    textFocus_ = nullptr;
    typedKeys_.clear();
}

template <class Kind>
std::vector<Kind*> EventDispatcher::listenersInOrder() const {
    std::vector<Kind*> found;
    for (Listener* listener : listeners_) {
        if (!isOnStage(*listener)) continue;
        if (auto* const ofKind = dynamic_cast<Kind*>(listener)) found.push_back(ofKind);
    }
    // Lower priorities come first. At equal priority, node listeners go before fixed ones and from
    // front to back, and the stable sort keeps fixed ones in the order they were added.
    std::ranges::stable_sort(found, [](const Listener* a, const Listener* b) {
        if (a->priority_ != b->priority_) return a->priority_ < b->priority_;
        if (a->node_ && b->node_) return a->node_->isInFrontOf(*b->node_);
        return a->node_ && !b->node_;
    });
    return found;
}

Listener* EventDispatcher::addCustomListener(std::string eventName,
                                             std::function<void()> onPosted) {
    Listener* const listener = CustomListener::create(std::move(eventName), std::move(onPosted));
    addListener(listener, 0);
    return listener;
}

void EventDispatcher::removeCustomListeners(std::string_view eventName) {
    // Loops over a copy because `remove` erases from `listeners_`; the copied references also keep
    // each listener alive during its turn.
    for (Listener* listener : std::vector(listeners_)) {
        const auto* const custom = dynamic_cast<CustomListener*>(listener);
        if (custom && custom->eventName == eventName) listener->remove();
    }
}

void EventDispatcher::post(std::string_view eventName) {
    for (CustomListener* listener : listenersInOrder<CustomListener>()) {
        // Checked again because a listener called earlier may have removed this one or taken its
        // node off the stage.
        if (listener->eventName == eventName && isOnStage(*listener)) notify(listener->onPosted);
    }
}

// The pointer holds only until `touches_` next grows or shrinks, so it must not be kept across a
// callback.
EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id) {
    const auto found =
        std::ranges::find(touches_, id, [](auto& active) { return active.touch.id; });
    return found == touches_.end() ? nullptr : &*found;
}

// Takes the touch out before its claimants are told, so a callback that begins or cancels touches
// finds the list already up to date.
std::optional<EventDispatcher::ActiveTouch> EventDispatcher::takeTouch(int id) {
    ActiveTouch* const active = findTouch(id);
    if (!active) return std::nullopt;
    ActiveTouch taken = std::move(*active);
    touches_.erase(touches_.begin() + (active - touches_.data()));
    return taken;
}

bool EventDispatcher::hasClaimed(int id, const TouchListener* listener) {
    const ActiveTouch* const active = findTouch(id);
    return active && std::ranges::count(active->claimants, listener, &Ref<TouchListener>::get) > 0;
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    // Keeps ids unique: a touch still under way with this id is cancelled before the new one
    // starts.
    cancelTouch(id);
    const Touch touch{id, location, location, location};
    touches_.push_back({touch, {}});

    bool swallowed = false;
    const Node* swallower = nullptr;
    for (TouchListener* listener : listenersInOrder<TouchListener>()) {
        // Say a button inside a scroll view swallows the touch. Listeners behind the button are
        // skipped, but the scroll view's, with `watchesDescendants` set and the button's node
        // below its own, is still offered it.
        if (!isShowing(*listener) || (swallowed && !seesThrough(*listener, swallower))) continue;
        if (!notify(listener->onBegan, touch)) continue;
        // Looked up anew each time, as `onBegan` may begin or cancel touches. If this one is gone,
        // nobody else is offered it.
        ActiveTouch* const active = findTouch(id);
        if (!active) return;
        active->claimants.emplace_back(listener);
        // Only the first swallower counts; a later one that saw through it does not take its
        // place.
        if (listener->swallows && !std::exchange(swallowed, true)) swallower = listener->node();
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    ActiveTouch* const active = findTouch(id);
    if (!active) return;
    moveTouch(active->touch, location);
    // A callback may capture or cancel this touch and so change its claimants during the loop. The
    // copy stays whole, and `hasClaimed` skips those that have lost the touch.
    const ActiveTouch moved = *active;
    for (TouchListener* listener : moved.claimants) {
        if (isOnStage(*listener) && hasClaimed(id, listener))
            notify(listener->onMoved, moved.touch);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    auto ended = takeTouch(id);
    if (!ended) return;
    moveTouch(ended->touch, location);
    for (TouchListener* listener : ended->claimants) {
        if (!listener->isAdded()) continue;
        // A listener whose node has left the stage must not act on the release, but still has to
        // let go of the touch.
        notify(isOnStage(*listener) ? listener->onEnded : listener->onCancelled, ended->touch);
    }
}

void EventDispatcher::captureTouch(const Touch& touch, TouchListener* captor) {
    // Also ensures that `findTouch` below is not null.
    if (!hasClaimed(touch.id, captor)) return;
    // The captor becomes the sole claimant before the others are told, so their callbacks already
    // see the new state.
    for (TouchListener* listener : std::exchange(findTouch(touch.id)->claimants, {captor})) {
        if (listener != captor && listener->isAdded()) notify(listener->onCancelled, touch);
    }
}

void EventDispatcher::cancelTouch(int id) {
    const auto cancelled = takeTouch(id);
    if (!cancelled) return;
    for (TouchListener* listener : cancelled->claimants) {
        if (listener->isAdded()) notify(listener->onCancelled, cancelled->touch);
    }
}

void EventDispatcher::cancelTouches() {
    while (!touches_.empty()) cancelTouch(touches_.front().touch.id);
}

void EventDispatcher::wheelTurned(Vec2 location, float notches) {
    for (WheelListener* listener : listenersInOrder<WheelListener>()) {
        // A listener with an empty `onTurned` answers false, so the turn passes on to the next.
        if (isShowing(*listener) && notify(listener->onTurned, location, notches)) return;
    }
}

void EventDispatcher::setTextFocus(TextListener* listener) {
    // The new focus is in place before the old one is told, so `onFocusLost` may set the focus
    // again and have it last.
    TextListener* const previous = std::exchange(textFocus_, listener);
    if (previous && previous != listener && previous->isAdded()) notify(previous->onFocusLost);
}

TextListener* EventDispatcher::textFocus() {
    // Focus is checked when it is read: a hidden field loses it, and hears so, at the next key,
    // text or query, not at the moment it is hidden.
    if (textFocus_ && !isShowing(*textFocus_)) setTextFocus(nullptr);
    return textFocus_;
}

void EventDispatcher::textTyped(std::string_view text) {
    if (TextListener* const focus = textFocus()) notify(focus->onText, text);
}

void EventDispatcher::keyPressed(Key key) {
    TextListener* const focus = textFocus();
    if (!focus) return;
    // Noted before the key acts, as Back ends the focus while the key is still down. Repeats of a
    // held key are noted once.
    if (std::ranges::count(typedKeys_, key) == 0) typedKeys_.push_back(key);
    switch (key) {
        case Key::Back:
            return setTextFocus(nullptr);
        case Key::Backspace:
            return notify(focus->onBackspace);
        case Key::Enter:
            return notify(focus->onEnter);
    }
}

void EventDispatcher::keyReleased(Key key) {
    // The release of a key that went into a text field stops here. The Back that closed a field
    // thus does not also reach the key listeners.
    if (std::erase(typedKeys_, key) > 0) return;
    for (KeyListener* listener : listenersInOrder<KeyListener>()) {
        if (isOnStage(*listener)) notify(listener->onReleased, key);
    }
}

}  // namespace engine
