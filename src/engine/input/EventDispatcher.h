#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/CustomListener.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TextListener.h"
#include "engine/input/TouchListener.h"
#include "engine/input/WheelListener.h"

namespace engine {

/// Hands events to listeners: fixed priorities below 0 first, then nodes from the topmost down,
/// then the other fixed priorities. A listener added during an event hears the next one.
class EventDispatcher {
public:
    static EventDispatcher& instance();

    /// Adds a listener that belongs to no node. It stays until it is removed.
    void addListener(Listener* listener, int priority);

    Listener* addCustomListener(std::string eventName, std::function<void()> onPosted);
    void removeCustomListeners(std::string_view eventName);
    /// Calls the listeners of a custom event at once.
    void post(std::string_view eventName);

    /// Leaves a touch to one of the listeners that claimed it, and cancels it for the others.
    void captureTouch(const Touch& touch, TouchListener* captor);

    /// Sends typing to a listener that has been added, or with null to none. The focus also ends
    /// with the Back key, and when the listener's node stops showing.
    void setTextFocus(TextListener* listener);
    TextListener* textFocus();

    // For hosts. Locations are in the world.

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// Tells the listeners that claimed the touch that it ended without a release.
    void cancelTouch(int id);
    void cancelTouches();
    void wheelTurned(Vec2 location, float notches);
    /// Called again and again while a key is held.
    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(std::string_view text);
    void removeAllListeners();

private:
    friend class Listener;

    struct ActiveTouch {
        Touch touch;
        std::vector<Ref<TouchListener>> claimants;
    };

    template <class Kind>
    std::vector<Kind*> listenersInOrder() const;
    ActiveTouch* findTouch(int id);
    std::optional<ActiveTouch> takeTouch(int id);
    bool hasClaimed(int id, const TouchListener* listener);

    std::vector<Ref<Listener>> listeners_;
    std::vector<ActiveTouch> touches_;
    Ref<TextListener> textFocus_;
    /// Keys that went down into a text field, whose release is therefore no key event.
    std::vector<Key> typedKeys_;
};

inline EventDispatcher& events() {
    return EventDispatcher::instance();
}

}  // namespace engine
