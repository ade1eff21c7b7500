/*
 * Swaps in a log sink that appends each line to one string, and puts the previous sink back on
 * destruction.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/base/Log.h"

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(engine::setLogSink([this](auto line) { text_.append(line) += '\n'; })) {}
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    // The sink captures `this`, so the object must stay where it was made.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return text_; }
    bool contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

private:
    std::string text_;
    engine::LogSink previous_;
};
