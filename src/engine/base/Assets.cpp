#include "engine/base/Assets.h"

#include <atomic>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Files may be decoded on worker threads, which report their own trouble.
std::atomic<int> errorCount = 0;

}  // namespace

void reportAssetError(std::string_view path, std::string_view reason) {
    ++errorCount;
    log("asset error: %s: %s", std::string(path).c_str(), std::string(reason).c_str());
}

void recountAssetError() {
    ++errorCount;
}

int assetErrorCount() {
    return errorCount;
}

std::optional<std::string> readAsset(std::string_view name) {
    auto bytes = files::read(files::assetPath(name));
    if (!bytes) reportAssetError(name, "missing or unreadable");
    return bytes;
}

}  // namespace engine
