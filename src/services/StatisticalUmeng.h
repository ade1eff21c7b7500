#pragma once

#include <string>
#include <unordered_map>

#include "Common/Singleton.h"

/// The one place through which the game reports to analytics. A level is its number in decimal,
/// and a price is in coins.
class StatisticalUmeng : public Singleton<StatisticalUmeng> {
public:
    using Attributes = std::unordered_map<std::string, std::string>;

    /// Starts the library and gives it a turn every frame from now on.
    void Init(const std::string& app_key, const std::string& channel);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void end();

    void startLevel(const char* level);
    void finishLevel(const char* level);
    void failLevel(const char* level);

    void buy(const char* item, int amount, double price);
    void use(const char* item, int amount, double price);
    void bonus(double coins, int source);
    void bonus(const char* item, int amount, double price, int source);

    void event(const char* id, const char* label);
    void event(const char* id, const Attributes& attributes, int counter = 0);

    void profileSignIn(const char* user_id, const char* provider);
    void profileSignOff();
    void setUserLevel(int level);
};
