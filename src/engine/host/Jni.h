#pragma once

#include <optional>
#include <string>

/// Calls into the Java side of the app. They are real when a VM has loaded the library, and find
/// nothing otherwise. Class paths are written with slashes. Any thread may call.
namespace engine::jni {

enum class Outcome {
    returned,
    notFound,
    threw,  ///< The exception has been logged and cleared.
};

/// Calls `static void method()`.
Outcome callStaticVoid(const std::string& classPath, const std::string& method);

/// Calls `static String method(int, String)`. Gives nothing when the method is missing, throws or
/// answers null.
std::optional<std::string> callStaticText(const std::string& classPath, const std::string& method,
                                          int code, const std::string& text);

}  // namespace engine::jni
