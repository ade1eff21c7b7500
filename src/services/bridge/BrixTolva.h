#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/bridge/FaceBookUser.h"
#include "services/bridge/PlatOp.h"

/// The bridge to the platform's social services: login, avatars and the friends' leaderboard. A
/// request is a code and a text, and its answer is a text, empty when there is none.
class BrixTolva {
public:
    /// Answers a request that comes from the Java side.
    using GameHandler = std::function<std::string(int op, std::string argument)>;

    virtual ~BrixTolva() = default;

    virtual void initBrix(void* /*platform*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a platform may keep the text.
    virtual std::string invokeBrix(int /*op*/, std::string /*argument*/) { return ""; }

    /// The one bridge: a `Win32Plat`, so nobody is ever logged in.
    static BrixTolva* getInstance();

    static GameHandler getOnInvokeGame();
    static void setOnInvokeGame(GameHandler handler);

    /// The well-formed entries of a JSON leaderboard, highest score first.
    static std::vector<FaceBookUser> of_parse_ranks(const std::string& text);

    /// Asks for the own user. Changes nothing unless the answer holds both values.
    static void of_parse_id_name(std::string& id, std::string& name);
};

/// The one bridge, null until it is first asked for. A port may put its own here before that.
extern BrixTolva* sInsTance;

/// Hands a request from the Java side to the game's handler; answers "" when there is none.
std::string onInvokeGame(int op, std::string argument);
