#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"

/// The game's hold on the engine's data folder, so that one running copy of the game at a time
/// saves there.
class DataFolder {
public:
    /// Whether a file of the data folder, by its bare name, is one that the game saves.
    static bool isSave(std::string_view name);

    /// Locks the data folder for as long as the lock lives; the game then saves there. Gives
    /// nothing when it cannot, with a sentence for the player in `trouble`.
    static std::optional<engine::files::FolderLock> lock(std::string& trouble);
};
