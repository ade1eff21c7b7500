/*
 * Formats each message into a buffer on the stack and hands it to one replaceable sink, under a
 * single mutex.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr int kLongestLine = 4096;

void writeToStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

struct Destination {
    std::mutex mutex;
    LogSink sink = writeToStandardError;
};

/// Never destroyed, so that static objects may log as they come and go.
Destination& destination() {
    static auto* const instance = new Destination;
    return *instance;
}

}  // namespace

void log(const char* format, ...) {
    // Held during the sink's call too, so that lines never overlap; a sink must therefore not call
    // `log` or `setLogSink` itself, as the mutex is not recursive.
    const std::lock_guard lock(destination().mutex);
    if (!destination().sink) return;

    char line[kLongestLine];
    va_list arguments;
    va_start(arguments, format);
    // A longer message is cut to 4095 characters, which leaves room for the closing null.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    destination().sink(line);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(destination().mutex);
    return std::exchange(destination().sink, std::move(sink));
}

}  // namespace engine
