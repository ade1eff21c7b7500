#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "harness/Session.h"

/// A session of the game itself, as after a start of the program: a new player, or with
/// `SessionOptions::dataDir` the one whose saves are there. The log is kept quiet but for asset
/// errors, unless PELMORANK_LOG is set.
class GameSession : public Session {
public:
    explicit GameSession(const SessionOptions& options = {});
    ~GameSession() override;

    /// Does what the home screen does up to its Play button, without showing it: loads the
    /// tables, the saves, the level list and the preloaded sheets. Then seeds the random numbers.
    void loadGame(long seed = 1);

    /// The frontmost showing node of that name, or null.
    engine::Node* find(std::string_view name);
    bool shows(std::string_view name) { return find(name) != nullptr; }
    /// The frontmost showing node of that class, or null.
    template <class T>
    T* find() {
        return static_cast<T*>(findIf([](engine::Node* node) { return dynamic_cast<T*>(node); }));
    }
    engine::Node* findIf(const std::function<bool(engine::Node*)>& matches);

    /// The close button of the frontmost dialog or window, or null.
    engine::Node* closeButton();
    /// A dialog or a window is open.
    bool isCovered() { return closeButton() != nullptr; }
    /// Closes the dialogs and windows that are open, and those that follow them, taking nothing.
    /// Throws when they do not end.
    void closeOffers();

    // These throw when no such node is showing.

    using Session::tap;
    void tapNamed(std::string_view name);
    /// The text of a label.
    std::string textOf(std::string_view name);

private:
    engine::Node& require(std::string_view name);

    engine::LogSink previousLog_;
};
