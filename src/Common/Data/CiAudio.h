#pragma once

#include <string>

/// A row of the Audio table: one sound or piece of music.
struct CiAudio {
    std::string Id;  ///< The name it is played by.
    std::string FileName;
    bool IsBackground = false;  ///< Music rather than an effect.
    bool IsLoop = false;
};
