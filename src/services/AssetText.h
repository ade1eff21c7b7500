#pragma once

#include <string>
#include <string_view>

/// The packaged key-tag texts that the game cannot do without: the configuration, the level list,
/// the levels, the map's positions, the preload list and the packs. Each is read as
/// `PF::read_asset_string` reads it, and what is wrong with it is logged as an asset error with
/// its name: that it is missing, or cut off, which leaves a record without its second name or a
/// bracket open at the end. The key reader then finds nothing in the broken record. An empty file
/// is no error.
namespace asset_text {

/// The text as far as it goes, and "" when there is none.
std::string read(std::string_view name);

/// Logs what is wrong with the text of that asset; true when nothing is.
bool check(std::string_view name, std::string_view text);

/// Logs that the text of that asset lacks a record; true when it has it. An empty text is left to
/// `check`.
bool require_key(std::string_view name, std::string_view text, std::string_view key);

}  // namespace asset_text
