#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/ReadRecord.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored) / "";
}

fs::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return data;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

fs::path libraryFolder() {
    static const char landmark = 0;
    Dl_info library{};
    if (dladdr(&landmark, &library) == 0) return ".";
    return fs::path(library.dli_fname).parent_path();
}

std::string& dataFolder() {
    static std::string folder = asFolder(userDataFolder() / "pelmorank");
    return folder;
}

std::string& assetsFolder() {
    static std::string folder = asFolder(libraryFolder() / "assets");
    return folder;
}

/// Why a file on disk is not to be trusted. `kind` ends the name of the copy that is kept of it.
struct Doubt {
    const char* kind;
    std::string reason;
};

constexpr const char* kUnreadable = "unreadable";
constexpr const char* kDamaged = "damaged";
constexpr const char* kIncomplete = "incomplete";
/// Copies of one file beyond this many are not kept; its saves then fail.
constexpr int kMostCopies = 1000;
constexpr const char* kLockFile = ".lock";
/// A lock file deleted again and again as it is made is given up on after so many.
constexpr int kLockAttempts = 8;
constexpr std::string_view kTemporaryEnd = ".tmp";

/// The distrusted files, by path. Assets may be read on other threads.
std::mutex doubtsGuard;
std::map<std::string, Doubt> doubts;

std::string keyOf(const std::string& path) {
    return fs::path(path).lexically_normal();
}

void record(const std::string& path, Doubt doubt) {
    const std::lock_guard lock(doubtsGuard);
    doubts.try_emplace(keyOf(path), std::move(doubt));
}

void recordUnreadable(const std::string& path, int reason) {
    record(path, {kUnreadable, std::string("cannot be read (") + std::strerror(reason) + ")"});
}

/// Takes the record of a file, or of a folder in its place, which is as unreadable.
std::optional<Doubt> takeDoubt(const std::string& path) {
    {
        const std::lock_guard lock(doubtsGuard);
        const auto found = doubts.find(keyOf(path));
        if (found != doubts.end()) {
            Doubt doubt = std::move(found->second);
            doubts.erase(found);
            return doubt;
        }
    }
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(path, ignored))) {
        return Doubt{kUnreadable, "is a folder"};
    }
    return std::nullopt;
}

bool writeAll(int descriptor, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

/// Writes the bytes of a file to `copy`, which must be new. On failure `errno` says why, and no
/// part of a copy is left.
bool copyBytes(const std::string& path, const std::string& copy) {
    const int from = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return false;
    const int to = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0) {
        const int failure = errno;
        close(from);
        errno = failure;
        return false;
    }
    char block[16384];
    ssize_t count = 0;
    bool copied = true;
    while (copied && (count = ::read(from, block, sizeof block)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        copied = count > 0 && writeAll(to, block, static_cast<size_t>(count));
    }
    copied = copied && fsync(to) == 0;
    int failure = copied ? 0 : errno;
    close(from);
    if (close(to) != 0 && copied) {
        copied = false;
        failure = errno;
    }
    if (copied) return true;
    unlink(copy.c_str());
    // Never a reason that would make the caller try the next name or think the file gone.
    errno = failure == 0 || failure == EEXIST || failure == ENOENT ? EIO : failure;
    return false;
}

/// Moves a folder to `copy`, or makes `copy` another name of a file, but never over anything that
/// is already called so.
bool keepAs(const std::string& path, const std::string& copy, bool folder) {
    if (!folder && link(path.c_str(), copy.c_str()) == 0) return true;
    if (!folder && errno == EEXIST) return false;
    // Not every file system knows several names for one file.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Nor a rename that spares what is there: then a file's bytes are copied.
    if (!folder && (errno == EINVAL || errno == ENOSYS)) return copyBytes(path, copy);
    return false;
}

/// Calls `visit` with each entry of a folder; nothing when it cannot be listed.
void forEachIn(const fs::path& folder,
               const std::function<void(const fs::directory_entry&)>& visit) {
    std::error_code failure;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, failure), end;
         !failure && entry != end; entry.increment(failure)) {
        visit(*entry);
    }
}

bool isNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether `name` is that of a copy kept of the file `file`: "file.kind" or "file.kind.N".
bool isCopyOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || name.size() <= file.size() || name[file.size()] != '.') {
        return false;
    }
    name.remove_prefix(file.size() + 1);
    for (const std::string_view kind : {kUnreadable, kDamaged, kIncomplete}) {
        if (!name.starts_with(kind)) continue;
        const std::string_view number = name.substr(kind.size());
        if (number.empty() || (number.starts_with('.') && isNumber(number.substr(1)))) return true;
    }
    return false;
}

/// Reads until `size` bytes are in or the file ends; how many came in, or -1.
ssize_t readFully(int descriptor, char* into, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(descriptor, into + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return -1;
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(done);
}

/// Whether two files hold the same bytes. False when either cannot be read.
bool sameBytes(const std::string& one, const std::string& other) {
    const int first = open(one.c_str(), O_RDONLY | O_CLOEXEC);
    const int second = open(other.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat firstStatus {};
    struct stat secondStatus {};
    bool same = first >= 0 && second >= 0 && fstat(first, &firstStatus) == 0 &&
                fstat(second, &secondStatus) == 0 && S_ISREG(firstStatus.st_mode) &&
                S_ISREG(secondStatus.st_mode) && firstStatus.st_size == secondStatus.st_size;
    char firstBlock[8192];
    char secondBlock[sizeof firstBlock];
    while (same) {
        const ssize_t count = readFully(first, firstBlock, sizeof firstBlock);
        same = count >= 0 && readFully(second, secondBlock, sizeof secondBlock) == count &&
               std::memcmp(firstBlock, secondBlock, static_cast<size_t>(count)) == 0;
        if (count == 0) break;
    }
    if (first >= 0) close(first);
    if (second >= 0) close(second);
    return same;
}

/// A copy kept earlier of the file at `path` that holds the bytes it holds now, if there is one.
std::optional<std::string> sameCopy(const std::string& path) {
    const fs::path file(path);
    std::optional<std::string> found;
    forEachIn(file.parent_path(), [&](const fs::directory_entry& entry) {
        if (!found && isCopyOf(entry.path().filename().native(), file.filename().native()) &&
            sameBytes(path, entry.path())) {
            found = entry.path();
        }
    });
    return found;
}

/// Keeps what is at `path` under the first free name of "path.kind", "path.kind.2" and so on,
/// unless a copy of a file already holds its bytes. True when it is kept or has gone; `error`
/// says why otherwise.
bool keepAside(const std::string& path, const Doubt& doubt, std::string& error) {
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(path, failure);
    if (!fs::exists(status)) return true;
    const bool folder = fs::is_directory(status);
    // A save cut short the same way again is kept once: copies never crowd out the saves.
    if (const std::optional<std::string> copy = folder ? std::nullopt : sameCopy(path)) {
        log("%s %s; the same bytes are already kept as %s", path.c_str(), doubt.reason.c_str(),
            copy->c_str());
        return true;
    }

    for (int number = 1; number <= kMostCopies; ++number) {
        std::string copy = path + "." + doubt.kind;
        if (number > 1) copy += "." + std::to_string(number);
        if (keepAs(path, copy, folder)) {
            log("%s %s; it is kept as %s", path.c_str(), doubt.reason.c_str(), copy.c_str());
            return true;
        }
        if (errno == ENOENT) return true;
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return false;
        }
    }
    error = "there are too many copies of it already";
    return false;
}

/// The save that a temporary file such as "save.1234.tmp" was written for: what `replace` writes
/// first, so what a kill in the middle of a save leaves. Nothing for any other name.
std::optional<std::string_view> savedBy(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !isNumber(name.substr(dot + 1))) {
        return std::nullopt;
    }
    return name.substr(0, dot);
}

void removeTemporaries(const std::string& folder,
                       const std::function<bool(std::string_view)>& isSave) {
    if (!isSave) return;
    forEachIn(folder, [&isSave](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename();
        const std::optional<std::string_view> save = savedBy(name);
        std::error_code failure;
        if (!save || !isSave(*save) || !entry.is_regular_file(failure) ||
            entry.is_symlink(failure)) {
            return;
        }
        if (fs::remove(entry.path(), failure)) {
            log("removed %s, left by a save that was cut short", entry.path().c_str());
        }
    });
}

/// Why a folder cannot be made, where the system's reason alone would mislead: for a link that
/// leads nowhere in the way, it says only that a file exists.
std::string whyNotMade(const fs::path& folder, const std::error_code& failure) {
    std::error_code ignored;
    const fs::path whole = fs::absolute(folder, ignored).lexically_normal();
    fs::path part;
    for (const fs::path& step : whole) {
        if (step.empty()) continue;
        part /= step;
        const fs::file_status status = fs::symlink_status(part, ignored);
        if (!fs::exists(status)) break;
        if (fs::is_symlink(status) && !fs::exists(fs::status(part, ignored))) {
            const std::string subject =
                part == (whole.has_filename() ? whole : whole.parent_path()) ? "it" : part.native();
            return subject + " is a link to " + fs::read_symlink(part, ignored).native() +
                   ", which is not there";
        }
    }
    return failure.message();
}

/// A folder as a person would name it.
std::string shown(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

std::string cannotWriteIn(const std::string& shownFolder, int reason) {
    return "cannot write in the data folder " + shownFolder + ": " + std::strerror(reason);
}

std::string lockPath(const std::string& folder) {
    return (fs::path(folder) / kLockFile).native();
}

/// A data folder that this process holds.
struct HeldFolder {
    std::string folder;
    /// Of its lock file; -1 once another process has it.
    int descriptor;
    std::function<void(const std::string&)> onLost;
};

/// The held folders by `folderKey`. Files may be written on other threads.
std::mutex heldGuard;
std::map<std::string, HeldFolder>& heldFolders() {
    static auto* const held = new std::map<std::string, HeldFolder>;
    return *held;
}

/// A folder's absolute path, ending in "/", that the path of any file inside it begins with.
std::string folderKey(const std::string& folder) {
    return fs::path(asFolder(folder)).lexically_normal();
}

/// Whether the open lock file is the one that the folder holds now.
bool isLockOf(int descriptor, const std::string& folder) {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor, &held) == 0 && stat(lockPath(folder).c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// Opens and locks the lock file of a folder that is there, making it if need be. Gives its
/// descriptor, or -1 with the reason in `refusal`.
int lockIn(const std::string& folder, Refusal& refusal) {
    const std::string path = lockPath(folder);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            const int failure = errno;
            struct stat status {};
            if (lstat(path.c_str(), &status) != 0) {
                refusal.reason = cannotWriteIn(refusal.folder, failure);
            } else {
                refusal.reason =
                    "cannot lock the data folder " + refusal.folder + ": its lock file " + path +
                    (failure == EISDIR
                         ? " is a folder"
                         : " cannot be opened (" + std::string(std::strerror(failure)) + ")");
            }
            return -1;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            refusal.inUse = errno == EWOULDBLOCK;
            refusal.reason =
                refusal.inUse
                    ? "another process holds the data folder " + refusal.folder
                    : "cannot lock the data folder " + refusal.folder + ": " + std::strerror(errno);
            close(descriptor);
            return -1;
        }
        // A lock on a file that was deleted meanwhile keeps nobody out.
        if (isLockOf(descriptor, folder)) return descriptor;
        close(descriptor);
    }
    refusal.reason = "cannot lock the data folder " + refusal.folder +
                     ": its lock file is deleted as soon as it is made";
    return -1;
}

/// Whether a file may be written at `path`. Inside a folder that this process holds, the folder's
/// lock is checked first, and taken again where the folder or its lock file was made anew.
bool mayWrite(const std::string& path) {
    std::error_code ignored;
    const std::string file = fs::absolute(path, ignored).lexically_normal();
    std::unique_lock guard(heldGuard);
    const auto held =
        std::find_if(heldFolders().begin(), heldFolders().end(),
                     [&file](const auto& entry) { return file.starts_with(entry.first); });
    if (held == heldFolders().end()) return true;
    HeldFolder& folder = held->second;
    // Lost to another process before, which was said then.
    if (folder.descriptor < 0) return false;
    if (isLockOf(folder.descriptor, folder.folder)) return true;

    Refusal refusal{.folder = shown(folder.folder)};
    fs::create_directories(folder.folder, ignored);
    const int descriptor = lockIn(folder.folder, refusal);
    if (descriptor >= 0) {
        close(folder.descriptor);
        folder.descriptor = descriptor;
        log("the lock of the data folder %s had gone, and is taken again", refusal.folder.c_str());
        return true;
    }
    if (!refusal.inUse) {
        log("cannot write %s: %s", path.c_str(), refusal.reason.c_str());
        return false;
    }
    close(folder.descriptor);
    folder.descriptor = -1;
    const auto onLost = folder.onLost;
    guard.unlock();
    if (onLost) {
        onLost(refusal.folder);
    } else {
        log("the data folder %s was made anew, and another process holds it: nothing more is "
            "written in it",
            refusal.folder.c_str());
    }
    return false;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

const std::string& dataDir() {
    return dataFolder();
}

void setDataDir(std::string_view folder) {
    dataFolder() = asFolder(folder);
}

const std::string& assetsDir() {
    return assetsFolder();
}

void setAssetsDir(std::string_view folder) {
    assetsFolder() = asFolder(folder);
}

std::string assetPath(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : assetsDir() + std::string(name);
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    readRecord::note(path);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // Whatever else keeps a file from being read, it is there.
        if (errno != ENOENT && errno != ENOTDIR) recordUnreadable(path, errno);
        return std::nullopt;
    }

    std::string bytes;
    char block[16384];
    errno = 0;
    while (const size_t count = std::fread(block, 1, sizeof block, file))
        bytes.append(block, count);
    // A stream may fail without saying why; what it gave is still not the whole file.
    const int failure = std::ferror(file) == 0 ? 0 : errno != 0 ? errno : EIO;
    std::fclose(file);
    if (failure != 0) {
        recordUnreadable(path, failure);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> read(const std::string& path, std::uintmax_t most) {
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(path, unknown);
    // What is not there, or is no file, is for `read` to tell of.
    if (unknown || size <= most) {
        std::optional<std::string> bytes = read(path);
        // It may have grown since.
        if (!bytes || bytes->size() <= most) return bytes;
    } else {
        readRecord::note(path);
    }
    record(path, {kDamaged, "is larger than " + std::to_string(most) +
                                " bytes, more than its owner ever writes"});
    return std::nullopt;
}

void distrustAsIncomplete(const std::string& path, std::string_view reason) {
    record(path, {kIncomplete, std::string(reason)});
}

void distrust(const std::string& path, std::string_view reason) {
    record(path, {kDamaged, std::string(reason)});
}

bool replace(const std::string& path, std::string_view bytes) {
    if (!mayWrite(path)) return false;
    const fs::path folder = fs::path(path).parent_path();
    std::error_code failure;
    if (!folder.empty() && !fs::create_directories(folder, failure) && failure) {
        log("cannot write %s: cannot make the folder %s (%s)", path.c_str(), folder.c_str(),
            whyNotMade(folder, failure).c_str());
        return false;
    }

    // Named for the process, so that two running games never write into one temporary file.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    if (!writeToDisk(temporary, bytes)) {
        log("cannot write %s: %s", path.c_str(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    if (const std::optional<Doubt> doubt = takeDoubt(path)) {
        std::string error;
        if (!keepAside(path, *doubt, error)) {
            log("cannot write %s: it %s, and it cannot be kept aside (%s)", path.c_str(),
                doubt->reason.c_str(), error.c_str());
            record(path, *doubt);
            unlink(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        log("cannot write %s: %s", path.c_str(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<FolderLock> FolderLock::take(const std::string& folder, FolderUse use,
                                           Refusal& refusal) {
    refusal = {.folder = shown(folder)};
    std::error_code failure;
    if (!fs::create_directories(folder, failure) && failure) {
        refusal.reason =
            "cannot make the data folder " + refusal.folder + ": " + whyNotMade(folder, failure);
        return std::nullopt;
    }
    const int descriptor = lockIn(folder, refusal);
    if (descriptor < 0) return std::nullopt;
    // The lock of an earlier game opens even where nothing can be written any more.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        refusal.reason = cannotWriteIn(refusal.folder, errno);
        close(descriptor);
        return std::nullopt;
    }
    removeTemporaries(folder, use.isSave);

    std::string key = folderKey(folder);
    const std::lock_guard guard(heldGuard);
    heldFolders().insert_or_assign(key, HeldFolder{folder, descriptor, std::move(use.onLost)});
    return FolderLock(std::move(key));
}

std::optional<FolderLock> FolderLock::take(const std::string& folder, std::string& error) {
    Refusal refusal;
    std::optional<FolderLock> lock = take(folder, {}, refusal);
    if (!lock) error = refusal.reason;
    return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : key_(std::exchange(other.key_, {})) {}

FolderLock::~FolderLock() {
    if (key_.empty()) return;
    const std::lock_guard guard(heldGuard);
    const auto held = heldFolders().find(key_);
    if (held == heldFolders().end()) return;
    if (held->second.descriptor >= 0) close(held->second.descriptor);
    heldFolders().erase(held);
}

}  // namespace engine::files
