/*
 * Turns each analytics call into text, such as `update(0.5)`, and hands it to one observer kept
 * for the whole process. The public functions pass their own name and arguments to `report`, which
 * picks a `write` overload for each argument by its type. While no observer is set, nothing is
 * formatted.
 */
#include "engine/host/Analytics.h"

#include <sstream>
#include <utility>

namespace engine::analytics {
namespace {

Observer currentObserver;

// Ints convert to double and land here too. Whole numbers print without a decimal point: a price
// of 30.0 comes out as 30.
void write(std::ostream& out, double number) {
    out << number;
}

// Streaming a null `const char*` is undefined, so null is written as no text: a null label gives
// `event(a, )`.
void write(std::ostream& out, const char* text) {
    out << (text ? text : "");
}

// The map yields its keys in sorted order, so equal attributes give equal text, such as `{a=1,
// b=2}`.
void write(std::ostream& out, const Attributes& attributes) {
    const char* separator = "";
    out << '{';
    for (const auto& [key, value] : attributes) {
        out << std::exchange(separator, ", ") << key << '=' << value;
    }
    out << '}';
}

void report(const char* function, const auto&... arguments) {
    if (!currentObserver) return;
    std::ostringstream call;
    // The first `exchange` yields the empty text and leaves the comma for later arguments. Without
    // arguments the fold below expands to nothing, hence `maybe_unused`.
    [[maybe_unused]] const char* separator = "";
    call << function << '(';
    (write(call << std::exchange(separator, ", "), arguments), ...);
    call << ')';
    currentObserver(call.str());
}

}  // namespace

// Handing back the old observer lets a caller restore it afterwards.
Observer setObserver(Observer observer) {
    return std::exchange(currentObserver, std::move(observer));
}

void start(const char* appKey, const char* channel) {
    report("start", appKey, channel);
}

void update(float seconds) {
    report("update", seconds);
}

void enterBackground() {
    report("enterBackground");
}

void enterForeground() {
    report("enterForeground");
}

void end() {
    report("end");
}

void startLevel(const char* level) {
    report("startLevel", level);
}

void finishLevel(const char* level) {
    report("finishLevel", level);
}

void failLevel(const char* level) {
    report("failLevel", level);
}

void buy(const char* item, int amount, double price) {
    report("buy", item, amount, price);
}

void use(const char* item, int amount, double price) {
    report("use", item, amount, price);
}

void bonus(double coins, int source) {
    report("bonus", coins, source);
}

void bonus(const char* item, int amount, double price, int source) {
    report("bonus", item, amount, price, source);
}

void event(const char* id, const char* label) {
    report("event", id, label);
}

void event(const char* id, const Attributes& attributes, int counter) {
    report("event", id, attributes, counter);
}

void profileSignIn(const char* userId, const char* provider) {
    report("profileSignIn", userId, provider);
}

void profileSignOff() {
    report("profileSignOff");
}

void setUserLevel(int level) {
    report("setUserLevel", level);
}

}  // namespace engine::analytics
