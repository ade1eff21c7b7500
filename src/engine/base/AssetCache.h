#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Assets.h"
#include "engine/base/Fields.h"

namespace engine {

/// Makes every cache forget its files. What is in use lives on.
void clearAssetCaches();
/// Adds to what `clearAssetCaches` does.
void onClearAssetCaches(std::function<void()> clear);

/// Keeps what was made from each file of one kind, so that it is parsed once.
template <class T>
class AssetCache {
public:
    /// What was made from `file` before, or else what `read` makes now: a shared pointer, null once
    /// the trouble is reported. A `MalformedAsset` it throws is reported here.
    template <class Read>
    static std::shared_ptr<T> get(std::string_view file, Read read) {
        if (const auto known = entries().find(file); known != entries().end()) return known->second;
        try {
            std::shared_ptr<T> asset = read();
            if (asset) entries().emplace(file, asset);
            return asset;
        } catch (const MalformedAsset& error) {
            reportAssetError(file, error.reason);
            return nullptr;
        }
    }

    static bool contains(std::string_view file) { return entries().contains(file); }

private:
    using Entries = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    /// Never destroyed: at exit the libraries behind the assets may be gone already.
    static Entries& entries() {
        static Entries* const all = [] {
            onClearAssetCaches([] { entries().clear(); });
            return new Entries;
        }();
        return *all;
    }
};

}  // namespace engine
