#include "services/bridge/BrixTolva.h"

#include <mutex>
#include <utility>

#include "services/bridge/Win32Plat.h"

BrixTolva* sInsTance = nullptr;

namespace {

BrixTolva::GameHandler gameSetFunc;

}  // namespace

BrixTolva* BrixTolva::getInstance() {
    // Java may be the first to ask, on a thread of its own.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (!sInsTance) sInsTance = new Win32Plat;
    return sInsTance;
}

BrixTolva::GameHandler BrixTolva::getOnInvokeGame() {
    return onInvokeGame;
}

void BrixTolva::setOnInvokeGame(GameHandler handler) {
    gameSetFunc = std::move(handler);
}

std::string onInvokeGame(int op, std::string argument) {
    return gameSetFunc ? gameSetFunc(op, std::move(argument)) : "";
}
