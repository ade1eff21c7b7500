/*
 * Opens the way to a folder by covering the highest closed folder above it with an open, empty
 * one, inside a mount namespace of this process. The target is then moved back to its old path
 * there. canOpenToAll() tries the same in a child, because the change would otherwise stay with
 * the caller.
 */
#include "support/OpenToAll.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "harness/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

/// The highest folder above `path` that other users may not pass through; empty when there is none.
fs::path highestClosedAbove(const fs::path& path) {
    // Each closed folder on the way up replaces the one below it: if /root and /root/a are both
    // closed, /root/a/b gives /root.
    fs::path closed;
    for (fs::path above = path.parent_path(); !above.empty(); above = above.parent_path()) {
        struct stat status {};
        if (stat(above.c_str(), &status) == 0 && (status.st_mode & S_IXOTH) == 0) closed = above;
        if (above == above.root_path()) break;
    }
    return closed;
}

}  // namespace

bool openToAll(const std::string& folder) {
    std::error_code failure;
    const fs::path target = fs::weakly_canonical(folder, failure);
    if (failure) return false;
    const fs::path closed = highestClosedAbove(target);
    if (closed.empty()) return true;

    if (unshare(CLONE_NEWNS) != 0) return false;
    // Without this, mounts made here could spread back to the namespace that this one was copied
    // from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    // The folder is held aside while an empty, open folder is laid over the closed one.
    char held[] = "/tmp/open-to-all-XXXXXX";
    if (!mkdtemp(held)) return false;
    // The order matters: the target is bound to `held` before the tmpfs hides its path, and its
    // path is made anew before the target moves onto it.
    const bool opened = mount(target.c_str(), held, nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
                        mount("tmpfs", closed.c_str(), "tmpfs", 0, "mode=0755") == 0 &&
                        fs::create_directories(target, failure) && !failure &&
                        mount(held, target.c_str(), nullptr, MS_MOVE, nullptr) == 0;
    // rmdir() may change errno, which has to tell the caller why a mount failed.
    const int reason = errno;
    rmdir(held);
    errno = reason;
    return opened;
}

bool canOpenToAll(const std::string& folder) {
    try {
        ChildProcess child([&folder] { return openToAll(folder) ? EXIT_SUCCESS : EXIT_FAILURE; });
        return ChildProcess::succeeded(child.wait());
    } catch (const std::system_error&) {
        return false;
    }
}
