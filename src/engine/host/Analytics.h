#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Stands in for an analytics library: it accepts every call and sends nothing anywhere. A port
/// that wants analytics forwards these functions to the library of its choice.
namespace engine::analytics {

using Attributes = std::map<std::string, std::string>;

/// Is told of each call as it would be written, such as "buy(hammer, 3, 30)".
using Observer = std::function<void(std::string_view call)>;

/// Returns the observer used until now. An empty one, as at first, drops the calls.
Observer setObserver(Observer observer);

void start(const char* appKey, const char* channel);
void update(float seconds);
void enterBackground();
void enterForeground();
void end();

void startLevel(const char* level);
void finishLevel(const char* level);
void failLevel(const char* level);

void buy(const char* item, int amount, double price);
void use(const char* item, int amount, double price);
void bonus(double coins, int source);
void bonus(const char* item, int amount, double price, int source);

void event(const char* id, const char* label);
void event(const char* id, const Attributes& attributes, int counter);

void profileSignIn(const char* userId, const char* provider);
void profileSignOff();
void setUserLevel(int level);

}  // namespace engine::analytics
