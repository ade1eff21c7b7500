/*
 * Passes the game's reports on to the engine's analytics functions and keeps no state of its own.
 * `Init` hooks the library's update into the director's backstage scheduler and starts it; the
 * other methods are single calls that hand over their arguments as they are, except for the
 * attributes of an event, which change their container type first.
 */
#include "services/StatisticalUmeng.h"

#include "engine/host/Analytics.h"
#include "engine/scene/Director.h"

namespace analytics = engine::analytics;

void StatisticalUmeng::Init(const std::string& app_key, const std::string& channel) {
    // Registered ahead of the start, so that the library's regular turn is already in place when
    // it begins.
    engine::director().backstage().schedule("analytics", 0, analytics::update);
    analytics::start(app_key.c_str(), channel.c_str());
}

void StatisticalUmeng::applicationDidEnterBackground() {
    analytics::enterBackground();
}

void StatisticalUmeng::applicationWillEnterForeground() {
    analytics::enterForeground();
}

void StatisticalUmeng::end() {
    analytics::end();
}

void StatisticalUmeng::startLevel(const char* level) {
    analytics::startLevel(level);
}

void StatisticalUmeng::finishLevel(const char* level) {
    analytics::finishLevel(level);
}

void StatisticalUmeng::failLevel(const char* level) {
    analytics::failLevel(level);
}

void StatisticalUmeng::buy(const char* item, int amount, double price) {
    analytics::buy(item, amount, price);
}

void StatisticalUmeng::use(const char* item, int amount, double price) {
    analytics::use(item, amount, price);
}

void StatisticalUmeng::bonus(double coins, int source) {
    analytics::bonus(coins, source);
}

void StatisticalUmeng::bonus(const char* item, int amount, double price, int source) {
    analytics::bonus(item, amount, price, source);
}

void StatisticalUmeng::event(const char* id, const char* label) {
    analytics::event(id, label);
}

void StatisticalUmeng::event(const char* id, const Attributes& attributes, int counter) {
    // The engine has an attribute type of its own, so the pairs are copied into a temporary that
    // lives until the call returns. The source map is unordered, so the pairs are read in no fixed
    // order.
    analytics::event(id, analytics::Attributes(attributes.begin(), attributes.end()), counter);
}

void StatisticalUmeng::profileSignIn(const char* user_id, const char* provider) {
    analytics::profileSignIn(user_id, provider);
}

void StatisticalUmeng::profileSignOff() {
    analytics::profileSignOff();
}

void StatisticalUmeng::setUserLevel(int level) {
    analytics::setUserLevel(level);
}
