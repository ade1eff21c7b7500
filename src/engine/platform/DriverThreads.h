#pragma once

#include <string>

namespace engine {

/// A graphics driver draws on threads of its own, which it starts with each context, and the
/// software one waits for good for any that did not start. To be called just before a context is
/// made. False when no thread can start at all, and then `error` says so; when only some can, the
/// software driver is told to draw with as many.
bool roomForDriverThreads(std::string& error);

}  // namespace engine
