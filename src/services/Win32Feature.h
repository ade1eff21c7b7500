#pragma once

/// Start-up hooks for a Windows build. No other platform has anything to do in them.
class Win32Feature {
public:
    static void Init() {
        InitSearchPath();
        InitDir();
        InitWindowSize();
    }

    static void InitSearchPath() {}
    static void InitDir() {}
    static void InitWindowSize() {}
};
