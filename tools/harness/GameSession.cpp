/*
 * Sets up the process-wide state of one session and finds the nodes that its touches aim at. The
 * constructor takes over the log and forgets what an earlier session left, and `loadGame` then
 * fills the emptied state. The lookups all end in one search of the node tree, and taps by name go
 * through the one that throws, so a run stops at the missing node.
 */
#include "harness/GameSession.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/text/Label.h"
#include "harness/Profile.h"
#include "layer/Preload.h"
#include "services/CtrlLoad.h"
#include "services/PF.h"
#include "services/PUI.h"

using engine::Node;

namespace {

/// Longer than a dialog takes to close and bring on the next.
constexpr double kClosingSeconds = 1;
/// More than ever follow one another.
constexpr int kMostOffers = 10;

// Children are searched from last to first and before their parent, so the first match is the
// frontmost. A hidden node rules out its whole subtree.
Node* frontmost(Node* node, const std::function<bool(Node*)>& matches) {
    if (!node->isVisible()) return nullptr;
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 has no views
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        if (Node* const found = frontmost(*child, matches)) return found;
    }
    return matches(node) ? node : nullptr;
}

}  // namespace

GameSession::GameSession(const SessionOptions& options)
    : Session(options), previousLog_(engine::setLogSink(nullptr)) {
    const bool everything = std::getenv("PELMORANK_LOG") != nullptr;
    // The sink holds `this`, so the destructor has to put the previous one back.
    engine::setLogSink([this, everything](std::string_view line) {
        if (previousLog_ && (everything || line.starts_with("asset error"))) previousLog_(line);
    });
    profile::forget();
}

GameSession::~GameSession() {
    engine::setLogSink(std::move(previousLog_));
}

void GameSession::loadGame(long seed) {
    profile::load();
    CtrlLoad().Load();
    PUI::of_add_cache("tex/particle_tex");
    for (const std::string& sheet : preload::names("picture")) PUI::of_add_cache(sheet);
    // Seeding comes last, since `profile::load` seeds from the clock and would undo it.
    PF::seed_random(seed);
}

Node* GameSession::find(std::string_view name) {
    return findIf([name](const Node* node) { return node->name() == name; });
}

Node* GameSession::findIf(const std::function<bool(Node*)>& matches) {
    return frontmost(&scene(), matches);
}

Node* GameSession::closeButton() {
    return findIf([](const Node* node) {
        return node->name() == "button_close" || node->name() == "btnClose";
    });
}

void GameSession::closeOffers() {
    // The button is looked up anew each round. Ten taps are allowed, and an eleventh button
    // throws.
    for (int closed = 0; Node* const close = closeButton(); ++closed) {
        if (closed == kMostOffers) throw std::runtime_error("the offers do not end");
        tap(close);
        run(kClosingSeconds);
    }
}

void GameSession::tapNamed(std::string_view name) {
    tap(&require(name));
}

std::string GameSession::textOf(std::string_view name) {
    return dynamic_cast<engine::Label&>(require(name)).text();
}

Node& GameSession::require(std::string_view name) {
    Node* const node = find(name);
    if (!node) throw std::runtime_error("no node named " + std::string(name) + " is showing");
    return *node;
}
