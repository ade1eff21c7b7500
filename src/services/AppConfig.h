#pragma once

/// The packaged key-tag text of the game's own switches: whether line pieces play their movie, what
/// swapping two same pieces makes, and how moves are scored.
namespace app_config {

inline constexpr const char* kFile = "config/brenn_config";

}  // namespace app_config
