/*
 * Checks the state of the game each time it is called and throws `std::runtime_error` at the first
 * fault. It looks for negative counts in the wallet, then lists the layers, windows and panel that
 * are up and compares them with those of the previous call. That comparison tells a new visit from
 * a longer stay, and a stay that goes on too long is a fault.
 */
#include "monkey/Keeper.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>

#include "Common/Window/UiBaseWindow.h"
#include "dialog/DialogPub.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"

namespace {

/// The monkey finds any way out there is in far fewer events.
constexpr long kLongestStay = 10'000;

template <class T>
std::string classOf(const T& object) {
    // The demangled name comes from malloc, so it is released with `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

/// The game's layers that are up: the screen first, then its dialogs.
void collectLayers(const engine::Node& node, std::vector<std::string>& layers, int& dialogs) {
    if (dynamic_cast<const engine::Layer*>(&node)) {
        if (std::string name = classOf(node); !name.starts_with("engine::")) layers.push_back(name);
        if (dynamic_cast<const DialogPub*>(&node)) ++dialogs;
    }
    for (const engine::Node* child : node.children()) collectLayers(*child, layers, dialogs);
}

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

void inspectWallet(const CandyMagic& wallet) {
    require(wallet.pub_money1 >= 0, "the coins are negative");
    require(wallet.pub_life >= 0, "the lives are negative");
    for (const auto& [name, booster] : wallet.pub_magics)
        require(booster.pub_count >= 0 && booster.pub_count_gaming >= 0, name + " is negative");
}

}  // namespace

void Keeper::inspect(GameSession& game) {
    if (g->pub_magic) inspectWallet(*g->pub_magic);

    std::vector<std::string> parts;
    int dialogs = 0;
    collectLayers(game.scene(), parts, dialogs);
    // The count may be lower than the number of dialogs found, but not higher.
    require(g->pub_dialog_count >= 0 && g->pub_dialog_count <= dialogs,
            "a dialog that is gone still counts as open");
    for (const UiBaseWindow* window : UiBaseWindow::m_Instances) {
        if (window->GetRoot() && window->GetRoot()->isOnStage()) parts.push_back(classOf(*window));
    }
    const auto* const level = game.find<LayerGame>();
    if (level && level->panel_finish) parts.emplace_back("PanelFinish");

    std::map<std::string, long> stays;
    for (const std::string& part : parts) {
        // Looking up `stays_[part]` below also inserts the name, so a second part of the same
        // class adds neither a visit nor a stay.
        if (!stays_.contains(part)) ++visits_[part];
        stays[part] = stays_[part] + 1;
        require(stays[part] < kLongestStay, "there is no way out of " + part);
    }
    // Names that are no longer up drop out here, so a part that returns starts again at 1.
    stays_ = std::move(stays);
}

void Keeper::printVisits(std::FILE* out) const {
    for (const auto& [name, count] : visits_) std::fprintf(out, "%8ld %s\n", count, name.c_str());
}
