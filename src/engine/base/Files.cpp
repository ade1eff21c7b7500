#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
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
/// Copies of one file beyond this many are not kept; its saves then fail.
constexpr int kMostCopies = 1000;
constexpr const char* kLockFile = ".lock";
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

/// Keeps what is at `path` under the first free name of "path.kind", "path.kind.2" and so on.
/// True when it is kept or has gone; `error` says why otherwise.
bool keepAside(const std::string& path, const Doubt& doubt, std::string& error) {
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(path, failure);
    if (!fs::exists(status)) return true;
    const bool folder = fs::is_directory(status);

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

/// "save.1234.tmp": what `replace` writes first, so what a kill in the middle of a save leaves.
bool isTemporary(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) return false;
    name.remove_suffix(kTemporaryEnd.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    const std::string_view number = name.substr(dot + 1);
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void removeTemporaries(const std::string& folder) {
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (!isTemporary(entry.path().filename().native())) continue;
        if (!entry.is_regular_file(failure) || entry.is_symlink(failure)) continue;
        if (fs::remove(entry.path(), failure)) {
            log("removed %s, left by a save that was cut short", entry.path().c_str());
        }
    }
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

namespace {

constexpr const char* kIncomplete = "incomplete";

}  // namespace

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
    const fs::path folder = fs::path(path).parent_path();
    std::error_code failure;
    if (!folder.empty() && !fs::create_directories(folder, failure) && failure) {
        log("cannot write %s: cannot make the folder %s (%s)", path.c_str(), folder.c_str(),
            failure.message().c_str());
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

namespace {

/// A folder as the player would name it.
std::string shown(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const std::string& folder, std::string& error) {
    std::error_code failure;
    if (!fs::create_directories(folder, failure) && failure) {
        error = "cannot make the data folder " + shown(folder) + ": " + failure.message();
        return std::nullopt;
    }
    const std::string path = (fs::path(folder) / kLockFile).native();
    const auto cannotWrite = [&folder] {
        return "cannot write in the data folder " + shown(folder) + ": " + std::strerror(errno);
    };
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = cannotWrite();
        return std::nullopt;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK
                    ? "the data folder " + shown(folder) +
                          " is in use by another running copy of the game"
                    : "cannot lock the data folder " + shown(folder) + ": " + std::strerror(errno);
        close(descriptor);
        return std::nullopt;
    }
    // The lock of an earlier game opens even where nothing can be written any more.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        error = cannotWrite();
        close(descriptor);
        return std::nullopt;
    }
    removeTemporaries(folder);
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine::files
