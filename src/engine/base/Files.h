#pragma once

#include <cstdint>
#include <functional>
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

/// The whole file, following links, or nothing when it cannot be read: for the package and for
/// other files that the program does not write. Only a regular file is read: a pipe gives nothing
/// at once, and so does a device. A file that is there but cannot be read is distrusted, as below.
std::optional<std::string> read(const std::string& path);

/// The whole of a save, a file that the program itself writes with `replace` and that holds at
/// most `most` bytes when it is sound. Nothing when it is not there. Anything else that is not
/// read whole gives nothing too, and is distrusted as below, so that the next `replace` keeps it
/// aside: a larger file, one that cannot be read, and anything but a regular file at the path
/// (a link, which is never followed, a folder, a pipe, a device).
std::optional<std::string> readSave(const std::string& path, std::uintmax_t most);

/// As `distrust` below, for a file that its owner reads but finds short of what it always writes,
/// `reason` saying how: its copy is called "path.incomplete".
void distrustAsIncomplete(const std::string& path, std::string_view reason);

/// Marks a file whose bytes make no sense to its owner, `reason` saying how. Before anything
/// replaces it, it is kept beside itself under a name that says why, and the log says where: so
/// that a save that could not be read is never lost to the next save.
void distrust(const std::string& path, std::string_view reason);

/// Replaces a file whole or not at all, making its folder if need be: the bytes go to a new
/// temporary file beside it, which is then renamed over it, so that the file is always a regular
/// file of its folder. Nothing is written through a link, neither at the file's name nor at the
/// temporary's. A distrusted file, or anything but a regular file in its place (a folder, a link,
/// a pipe), is first kept aside; while that cannot be done nothing is written. Logs why when it
/// fails.
bool replace(const std::string& path, std::string_view bytes);

/// What a program tells the lock of its data folder.
struct FolderUse {
    /// Whether a file of the folder, by its bare name, is one that the program saves. A save cut
    /// short by a kill leaves a temporary file beside it, which the next lock removes; every other
    /// file is left alone. Without it nothing is removed, and any file may be a save.
    std::function<bool(std::string_view name)> isSave;
    /// Called once, with the folder as a person would name it, should the folder or its lock be
    /// deleted under this process, and then another process lock the folder made anew, or the
    /// folder hold a save, what a kill left of one or a copy kept of one, which another process
    /// may have written since: from then on nothing more is written in it. Without it the log
    /// says so.
    std::function<void(const std::string& folder)> onLost;
};

/// Why a folder was not locked.
struct Refusal {
    /// Another process holds the folder.
    bool inUse = false;
    /// The folder as a person would name it.
    std::string folder;
    /// What is wrong, in a sentence that names the folder.
    std::string reason;
};

/// Keeps other processes out of a data folder for as long as it lives. The lock belongs to the
/// system, which drops it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be and locks it; then removes the temporary files of saves cut
    /// short there. From then on every file replaced in the folder first checks that the lock is
    /// still the folder's: should the folder be deleted and made anew, its new lock is taken,
    /// unless another process holds it or may have saved there since (see `FolderUse::onLost`).
    /// The lock file must be a regular file of the folder: a link or anything else there refuses.
    /// When the folder cannot be made or written in, another process holds it, or a lock of this
    /// process holds it already, gives nothing, and `refusal` says why.
    static std::optional<FolderLock> take(const std::string& folder, FolderUse use,
                                          Refusal& refusal);
    /// The same without a `FolderUse`, `error` saying why it was not locked.
    static std::optional<FolderLock> take(const std::string& folder, std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(std::string key) : key_(std::move(key)) {}

    /// Its folder among those that this process holds; empty once moved from.
    std::string key_;
};

}  // namespace engine::files
