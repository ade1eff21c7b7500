#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <dlfcn.h>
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
    if (!file) return std::nullopt;

    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file))
        bytes.append(block, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool replace(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // Named for the process, so that two running games never write into one temporary file.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    if (writeToDisk(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    log("cannot write %s: %s", path.c_str(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

}  // namespace engine::files
