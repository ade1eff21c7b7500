#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Logs that an asset is missing or broken. Whoever was loading it then gives null. Any thread may
/// call it.
void reportAssetError(std::string_view path, std::string_view reason);

/// Counts an asset error once more without logging it: the same trouble with the same file, which
/// has been logged already.
void recountAssetError();

/// How many asset errors this process has reported. Tests and tools fail when it rises.
int assetErrorCount();

/// The bytes of a packaged file that has to be there: its absence is an asset error.
std::optional<std::string> readAsset(std::string_view name);

}  // namespace engine
