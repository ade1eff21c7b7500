#include "layer/Preload.h"

#include "engine/render/Sheet.h"
#include "services/AssetText.h"
#include "services/PF.h"

namespace {

constexpr const char* kList = "config/brenn_preload";

std::list<std::string> names_in(const std::string& list, std::string_view record) {
    std::list<std::string> found;
    for (std::string& name : PF::spilt(PF::key_format(list, record), "\n")) {
        if (!name.empty()) found.push_back(std::move(name));
    }
    return found;
}

}  // namespace

std::list<std::string> preload::names(std::string_view record) {
    return names_in(asset_text::read(kList), record);
}

void preload::decode_sheets_ahead() {
    // What is wrong with the list is reported when the preload reads it.
    for (const std::string& name : names_in(PF::read_asset_string(kList), "picture")) {
        engine::Sheet::decodeAhead(name + ".plist");
    }
}
