#pragma once

#include <cstdint>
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

/// The whole file, or nothing when it cannot be read. A file that is there but cannot be read is
/// distrusted, as below.
std::optional<std::string> read(const std::string& path);

/// As `read`, for a file that holds at most `most` bytes when it is sound. A larger one is not
/// read: it gives nothing, and is distrusted as below.
std::optional<std::string> read(const std::string& path, std::uintmax_t most);

/// As `distrust` below, for a file that its owner reads but finds short of what it always writes,
/// `reason` saying how: its copy is called "path.incomplete".
void distrustAsIncomplete(const std::string& path, std::string_view reason);

/// Marks a file whose bytes make no sense to its owner, `reason` saying how. Before anything
/// replaces it, it is kept beside itself under a name that says why, and the log says where: so
/// that a save that could not be read is never lost to the next save.
void distrust(const std::string& path, std::string_view reason);

/// Replaces a file whole or not at all, making its folder if need be. A distrusted file, or a
/// folder that stands in its place, is first kept aside; while that cannot be done nothing is
/// written. Logs why when it fails.
bool replace(const std::string& path, std::string_view bytes);

/// Keeps other copies of the game out of a data folder for as long as it lives. The lock belongs
/// to the system, which drops it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be and locks it; then removes the temporary files that saves cut
    /// short by a kill left there. When the folder cannot be made or written in, or another
    /// process holds it, gives nothing, and `error` says why in a sentence that names the folder.
    static std::optional<FolderLock> take(const std::string& folder, std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace engine::files
