#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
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

/// Why what stands at a path with this status is no save, or nothing for a regular file.
std::optional<Doubt> strangerDoubt(const std::string& path, const struct stat& status) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return Doubt{kUnreadable, "is a folder"};
    if (!S_ISLNK(status.st_mode)) return Doubt{kUnreadable, "is not a regular file"};
    std::error_code ignored;
    std::string reason = "is a link to " + fs::read_symlink(path, ignored).native();
    struct stat target {};
    if (stat(path.c_str(), &target) != 0 && errno == ENOENT) reason += ", which is not there";
    return Doubt{kUnreadable, std::move(reason)};
}

/// Opens a regular file to read it, never waiting on a pipe, and following a link only when
/// `followLinks`. Gives its descriptor, or -1 having recorded why what stands at `path` cannot be
/// read; of what is not there nothing is recorded.
int openToRead(const std::string& path, bool followLinks) {
    const int descriptor =
        open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        const int failure = errno;
        if (descriptor >= 0) close(descriptor);
        if (failure == ENOENT || failure == ENOTDIR) return -1;
        // A link that is not to be followed does not open.
        if (!followLinks && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            record(path, *strangerDoubt(path, status));
        } else {
            recordUnreadable(path, failure);
        }
        return -1;
    }
    if (S_ISREG(status.st_mode)) return descriptor;
    close(descriptor);
    // A folder where a file that the program only reads should be cannot be read, as any file
    // that cannot; where a save should be, it is no save.
    if (followLinks && S_ISDIR(status.st_mode)) {
        recordUnreadable(path, EISDIR);
    } else {
        record(path, *strangerDoubt(path, status));
    }
    return -1;
}

/// Takes the record of a file, or the doubt of anything but a regular file in its place, which
/// no save ever is: such a thing is as unreadable.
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
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    return strangerDoubt(path, status);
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
    const int from = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

/// Makes `copy`, which must be new, a link or a pipe like the one at `path`; anything else of
/// the kind is not copied. On failure `errno` says why.
bool copyItself(const std::string& path, const std::string& copy, const struct stat& status) {
    if (S_ISFIFO(status.st_mode)) return mkfifo(copy.c_str(), status.st_mode & 07777) == 0;
    if (!S_ISLNK(status.st_mode)) {
        errno = EIO;
        return false;
    }
    std::error_code failure;
    const fs::path target = fs::read_symlink(path, failure);
    if (!failure) fs::create_symlink(target, copy, failure);
    errno = failure ? failure.value() : 0;
    return !failure;
}

/// Moves a folder to `copy`, or makes `copy` another name of what else stands at `path` (a link
/// itself, not what it names), but never over anything that is already called so.
bool keepAs(const std::string& path, const std::string& copy, const struct stat& status) {
    const bool folder = S_ISDIR(status.st_mode);
    if (!folder && link(path.c_str(), copy.c_str()) == 0) return true;
    if (!folder && errno == EEXIST) return false;
    // Not every file system knows several names for one file.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Nor a rename that spares what is there: then a file's bytes are copied.
    if (!folder && (errno == EINVAL || errno == ENOSYS)) {
        return S_ISREG(status.st_mode) ? copyBytes(path, copy) : copyItself(path, copy, status);
    }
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

/// The file that `name` is a kept copy of, "file" for "file.kind" or "file.kind.N"; nothing for
/// any other name.
std::optional<std::string_view> copied(std::string_view name) {
    const size_t last = name.rfind('.');
    if (last != std::string_view::npos && isNumber(name.substr(last + 1))) {
        name = name.substr(0, last);
    }
    for (const std::string_view kind : {kUnreadable, kDamaged, kIncomplete}) {
        if (name.size() > kind.size() + 1 && name.ends_with(kind) &&
            name[name.size() - kind.size() - 1] == '.') {
            return name.substr(0, name.size() - kind.size() - 1);
        }
    }
    return std::nullopt;
}

/// Whether `name` is that of a copy kept of the file `file`.
bool isCopyOf(std::string_view name, std::string_view file) {
    return copied(name) == file;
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
    const int first = open(one.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int second = open(other.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

/// Whether `other` is like what stands at `path`, of that `status`: a file with the same bytes,
/// a link to the same place, a pipe, or the same device. Never a folder.
bool alike(const std::string& path, const struct stat& status, const std::string& other) {
    struct stat otherStatus {};
    if (lstat(other.c_str(), &otherStatus) != 0 ||
        (otherStatus.st_mode & S_IFMT) != (status.st_mode & S_IFMT)) {
        return false;
    }
    if (S_ISREG(status.st_mode)) return sameBytes(path, other);
    if (S_ISLNK(status.st_mode)) {
        std::error_code failure;
        const fs::path target = fs::read_symlink(path, failure);
        return !failure && fs::read_symlink(other, failure) == target && !failure;
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return status.st_rdev == otherStatus.st_rdev;
    }
    return !S_ISDIR(status.st_mode);
}

/// A copy kept earlier of what stands at `path` that is like it now, if there is one.
std::optional<std::string> sameCopy(const std::string& path, const struct stat& status) {
    const fs::path file(path);
    std::optional<std::string> found;
    forEachIn(file.parent_path(), [&](const fs::directory_entry& entry) {
        if (!found && isCopyOf(entry.path().filename().native(), file.filename().native()) &&
            alike(path, status, entry.path())) {
            found = entry.path();
        }
    });
    return found;
}

/// Keeps what is at `path` under the first free name of "path.kind", "path.kind.2" and so on,
/// unless a copy of a file already holds its bytes. True when it is kept or has gone; `error`
/// says why otherwise.
bool keepAside(const std::string& path, const Doubt& doubt, std::string& error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return true;
        error = std::strerror(errno);
        return false;
    }
    // A save cut short the same way again is kept once: copies never crowd out the saves.
    if (const std::optional<std::string> copy =
            S_ISDIR(status.st_mode) ? std::nullopt : sameCopy(path, status)) {
        log("%s %s; %s already kept as %s", path.c_str(), doubt.reason.c_str(),
            S_ISREG(status.st_mode) ? "the same bytes are" : "one like it is", copy->c_str());
        return true;
    }

    for (int number = 1; number <= kMostCopies; ++number) {
        std::string copy = path + "." + doubt.kind;
        if (number > 1) copy += "." + std::to_string(number);
        if (keepAs(path, copy, status)) {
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
    /// Of its lock file; -1 once the folder is lost.
    int descriptor;
    FolderUse use;
    /// The process that took it: a copy of this process made by `fork` inherits the record, but
    /// not the hold.
    pid_t owner;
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
    return fstat(descriptor, &held) == 0 && lstat(lockPath(folder).c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// Opens and locks the lock file of a folder that is there, making it if need be. Gives its
/// descriptor, or -1 with the reason in `refusal`.
int lockIn(const std::string& folder, Refusal& refusal) {
    const std::string path = lockPath(folder);
    const std::string itsLockFile =
        "cannot lock the data folder " + refusal.folder + ": its lock file " + path;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Neither followed out of the folder nor waited on, whatever stands there.
        const int descriptor =
            open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            const int failure = errno;
            struct stat status {};
            if (lstat(path.c_str(), &status) != 0) {
                refusal.reason = cannotWriteIn(refusal.folder, failure);
            } else if (S_ISDIR(status.st_mode)) {
                refusal.reason = itsLockFile + " is a folder";
            } else if (S_ISLNK(status.st_mode)) {
                refusal.reason = itsLockFile + " is a link";
            } else {
                refusal.reason = itsLockFile + " cannot be opened (" + std::strerror(failure) + ")";
            }
            return -1;
        }
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            refusal.reason = itsLockFile + " is not a regular file";
            close(descriptor);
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

/// The folder of `heldFolders` that this process holds, by its key, if there is one.
std::map<std::string, HeldFolder>::iterator heldHere(const std::string& key) {
    const auto held = heldFolders().find(key);
    return held != heldFolders().end() && held->second.owner == getpid() ? held
                                                                         : heldFolders().end();
}

/// Whether a folder holds what a game may have saved there: one of its saves, what a kill left of
/// one, or a copy kept of one. Without `isSave`, any file but the lock may be a save.
bool holdsSaves(const std::string& folder, const std::function<bool(std::string_view)>& isSave) {
    bool found = false;
    forEachIn(folder, [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename();
        if (found || name == kLockFile) return;
        if (!isSave) {
            found = true;
            return;
        }
        std::string_view file = name;
        if (const std::optional<std::string_view> save = savedBy(file)) file = *save;
        if (const std::optional<std::string_view> original = copied(file)) file = *original;
        found = isSave(file);
    });
    return found;
}

/// Whether a file may be written at `path`. Inside a folder that this process holds, the folder's
/// lock is checked first. Where the folder or its lock file was made anew, the new lock is taken,
/// unless another process holds it or may have saved in the folder since.
bool mayWrite(const std::string& path) {
    std::error_code ignored;
    const std::string file = fs::absolute(path, ignored).lexically_normal();
    std::unique_lock guard(heldGuard);
    const pid_t self = getpid();
    const auto held =
        std::find_if(heldFolders().begin(), heldFolders().end(), [&file, self](const auto& entry) {
            return entry.second.owner == self && file.starts_with(entry.first);
        });
    if (held == heldFolders().end()) return true;
    HeldFolder& folder = held->second;
    // Lost before, which was said then.
    if (folder.descriptor < 0) return false;
    if (isLockOf(folder.descriptor, folder.folder)) return true;

    Refusal refusal{.folder = shown(folder.folder)};
    fs::create_directories(folder.folder, ignored);
    const int descriptor = lockIn(folder.folder, refusal);
    // Looked at under the new lock, so that no other game can begin to save meanwhile.
    if (descriptor >= 0 && !holdsSaves(folder.folder, folder.use.isSave)) {
        close(folder.descriptor);
        folder.descriptor = descriptor;
        log("the lock of the data folder %s had gone, and is taken again", refusal.folder.c_str());
        return true;
    }
    if (descriptor < 0 && !refusal.inUse) {
        log("cannot write %s: %s", path.c_str(), refusal.reason.c_str());
        return false;
    }
    // Another game holds the folder now, or has saved there: its saves are its own.
    if (descriptor >= 0) close(descriptor);
    close(folder.descriptor);
    folder.descriptor = -1;
    const auto onLost = folder.use.onLost;
    guard.unlock();
    if (onLost) {
        onLost(refusal.folder);
    } else {
        log("the lock of the data folder %s had gone, and another process holds it or may have "
            "written in it since: nothing more is written in it",
            refusal.folder.c_str());
    }
    return false;
}

/// Writes a new file at `path` whole and to the disk. What stands at that name already is never
/// written through: a link, a pipe or a file left there is removed first, and anything else that
/// cannot be removed, such as a folder, refuses the write. `errno` says why it failed, and
/// `inTheWay` whether it was for what stands there.
bool writeNew(const std::string& path, std::string_view bytes, bool& inTheWay) {
    constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = open(path.c_str(), kNew, 0666);
    inTheWay = descriptor < 0 && errno == EEXIST;
    if (inTheWay && unlink(path.c_str()) == 0) {
        descriptor = open(path.c_str(), kNew, 0666);
        inTheWay = descriptor < 0 && errno == EEXIST;
    }
    if (descriptor < 0) return false;
    bool written = writeAll(descriptor, bytes.data(), bytes.size()) && fsync(descriptor) == 0;
    int failure = written ? 0 : errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        failure = errno;
    }
    errno = failure;
    return written;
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
    // Links are followed; but a pipe is not waited on, nor a device read without end.
    const int descriptor = openToRead(path, /*followLinks=*/true);
    if (descriptor < 0) return std::nullopt;
    std::FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        recordUnreadable(path, errno);
        close(descriptor);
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

std::optional<std::string> readSave(const std::string& path, std::uintmax_t most) {
    readRecord::note(path);
    // A save is a file of the folder itself: a link is not followed, and a pipe not waited on.
    const int descriptor = openToRead(path, /*followLinks=*/false);
    if (descriptor < 0) return std::nullopt;

    // One byte more than the bound tells a larger file, however large.
    const std::uintmax_t limit =
        most < std::numeric_limits<std::uintmax_t>::max() ? most + 1 : most;
    std::string bytes;
    char block[16384];
    int failure = 0;
    while (bytes.size() < limit) {
        const size_t wanted =
            static_cast<size_t>(std::min<std::uintmax_t>(sizeof block, limit - bytes.size()));
        const ssize_t count = ::read(descriptor, block, wanted);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            failure = count < 0 ? errno : 0;
            break;
        }
        bytes.append(block, static_cast<size_t>(count));
    }
    close(descriptor);
    if (failure != 0) {
        recordUnreadable(path, failure);
        return std::nullopt;
    }
    if (bytes.size() <= most) return bytes;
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
    bool inTheWay = false;
    if (!writeNew(temporary, bytes, inTheWay)) {
        const int reason = errno;
        // What stands there is not this save's to remove.
        if (inTheWay) {
            log("cannot write %s: %s, its temporary file, cannot be made where something else "
                "stands (%s)",
                path.c_str(), temporary.c_str(), std::strerror(reason));
            return false;
        }
        log("cannot write %s: %s", path.c_str(), std::strerror(reason));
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
    std::string key = folderKey(folder);
    // Its end would unlock the folder under the lock that holds it already.
    const auto heldAlready = [&] {
        if (heldHere(key) == heldFolders().end()) return false;
        refusal.reason = "this process holds the data folder " + shown(key) + " already";
        return true;
    };
    {
        const std::lock_guard guard(heldGuard);
        if (heldAlready()) return std::nullopt;
    }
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

    const std::lock_guard guard(heldGuard);
    // Taken meanwhile on another thread.
    if (heldAlready()) {
        close(descriptor);
        return std::nullopt;
    }
    const auto inherited = heldFolders().find(key);
    if (inherited != heldFolders().end()) {
        if (inherited->second.descriptor >= 0) close(inherited->second.descriptor);
        heldFolders().erase(inherited);
    }
    heldFolders().emplace(key, HeldFolder{folder, descriptor, std::move(use), getpid()});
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
    const auto held = heldHere(key_);
    if (held == heldFolders().end()) return;
    if (held->second.descriptor >= 0) close(held->second.descriptor);
    heldFolders().erase(held);
}

}  // namespace engine::files
