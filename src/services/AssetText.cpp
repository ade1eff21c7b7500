#include "services/AssetText.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "services/PF.h"

namespace asset_text {
namespace {

/// A record's name: what stands between brackets, with no blank or bracket in it.
std::string_view name_at(std::string_view text, size_t open) {
    const size_t close = text.find_first_of("[] \t\r\n", open + 1);
    if (close == std::string_view::npos || text[close] != ']') return {};
    return text.substr(open + 1, close - open - 1);
}

}  // namespace

std::string read(std::string_view name) {
    std::string text = PF::read_asset_string(name);
    check(name, text);
    return text;
}

bool check(std::string_view name, std::string_view text) {
    // An empty text is as its author made it, and its reader's rules say what it means.
    if (text.empty()) {
        if (engine::files::exists(engine::files::assetPath(name))) return true;
        engine::reportAssetError(name, "missing or unreadable");
        return false;
    }
    // Every record is its name, its value and its name again.
    std::map<std::string_view, int> names;
    size_t last_open = std::string_view::npos;
    for (size_t open = text.find('['); open != std::string_view::npos;
         open = text.find('[', open + 1)) {
        last_open = open;
        const std::string_view record = name_at(text, open);
        if (!record.empty()) ++names[record];
    }
    for (const auto& [record, count] : names) {
        if (count % 2 == 0) continue;
        engine::reportAssetError(name,
                                 "cut off: the record [" + std::string(record) + "] has no end");
        return false;
    }
    if (last_open != std::string_view::npos &&
        text.find(']', last_open) == std::string_view::npos) {
        engine::reportAssetError(name, "cut off in the name of a record");
        return false;
    }
    return true;
}

bool require_key(std::string_view name, std::string_view text, std::string_view key) {
    if (text.empty()) return false;
    if (text.find("[" + std::string(key) + "]") != std::string_view::npos) return true;
    engine::reportAssetError(name, "it has no record [" + std::string(key) + "]");
    return false;
}

}  // namespace asset_text
