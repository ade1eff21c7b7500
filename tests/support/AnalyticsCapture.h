#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/host/Analytics.h"

/// Collects what is reported to analytics for as long as it lives.
class AnalyticsCapture {
public:
    AnalyticsCapture()
        : previous_(engine::analytics::setObserver([this](std::string_view call) {
              (call.starts_with("update(") ? updates_ : calls_).emplace_back(call);
          })) {}
    ~AnalyticsCapture() { engine::analytics::setObserver(std::move(previous_)); }
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    /// Every call but the per-frame update, such as "startLevel(7)" or "buy(hammer, 3, 30)".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& updates() const { return updates_; }

private:
    std::vector<std::string> calls_;
    std::vector<std::string> updates_;
    engine::analytics::Observer previous_;
};
