#pragma once

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line, formatted as by printf, to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends the log somewhere else than standard error, or nowhere when `sink` is empty.
/// Returns the sink used until now.
LogSink setLogSink(LogSink sink);

}  // namespace engine
