#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

/// What the player asked for when starting the desktop program. What was not given is empty.
struct CommandLine {
    static constexpr const char* kUsage =
        "usage: pelmorank [options]\n"
        "  --data-dir DIR    keep the saves in DIR (default: ~/.local/share/pelmorank)\n"
        "  --assets-dir DIR  read the asset package from DIR (default: beside the program)\n"
        "  --size WxH        open a window of this size (default: fit the display)\n"
        "  --help            print this text\n";

    /// Nothing when an option is unknown or lacks a sound value; `error` then says which.
    static std::optional<CommandLine> parse(const std::vector<std::string_view>& arguments,
                                            std::string& error);

    std::string dataDir;
    std::string assetsDir;
    std::optional<engine::Size> size;
    bool help = false;
};
