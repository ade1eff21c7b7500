#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// The writable folder where saves live, ending in "/": "pelmorank" in the user's data folder
/// unless it was set.
const std::string& dataDir();
void setDataDir(std::string_view folder);

/// The folder of the asset package, ending in "/": "assets" beside the library unless it was set.
const std::string& assetsDir();
void setAssetsDir(std::string_view folder);

/// Where a packaged file is. An absolute path stands for itself.
std::string assetPath(std::string_view name);

bool exists(const std::string& path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);

/// Replaces a file whole or not at all, making its folder if need be. Logs why when it fails.
bool replace(const std::string& path, std::string_view bytes);

}  // namespace engine::files
