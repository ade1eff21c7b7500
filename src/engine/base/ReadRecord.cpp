#include "engine/base/ReadRecord.h"

#include <filesystem>
#include <mutex>
#include <unordered_set>

namespace engine::readRecord {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::string> inOrder;
    std::unordered_set<std::string> known;
};

/// Never destroyed: workers may still be opening files while the program ends.
Record& record() {
    static auto* const shared = new Record;
    return *shared;
}

/// The absolute path without "." or doubled slashes. A ".." stays, since the folder before it may
/// be a link.
std::string normal(std::string_view path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    if (absolute.empty()) return std::string(path);
    std::filesystem::path plain;
    for (const std::filesystem::path& part : absolute) {
        if (!part.empty() && part != ".") plain /= part;
    }
    return plain.string();
}

}  // namespace

void note(std::string_view path) {
    std::string name = normal(path);
    Record& shared = record();
    const std::lock_guard lock(shared.mutex);
    if (shared.known.insert(name).second) shared.inOrder.push_back(std::move(name));
}

std::vector<std::string> opened() {
    Record& shared = record();
    const std::lock_guard lock(shared.mutex);
    return shared.inOrder;
}

bool wasOpened(std::string_view path) {
    const std::string name = normal(path);
    Record& shared = record();
    const std::lock_guard lock(shared.mutex);
    return shared.known.contains(name);
}

}  // namespace engine::readRecord
