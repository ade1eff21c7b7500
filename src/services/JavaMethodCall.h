#pragma once

#include <string>

/// The game's direct way to the Java side of the app.
class JavaMethodCall {
public:
    /// Calls a static method without arguments or result. The class path is written with slashes.
    /// A failure is only logged.
    static void CallStaticVoidMethod(const std::string& class_path, const std::string& method);
};
