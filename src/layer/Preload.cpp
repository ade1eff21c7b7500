#include "layer/Preload.h"

#include "services/AssetText.h"
#include "services/PF.h"

std::list<std::string> preload::names(std::string_view record) {
    const std::string list = asset_text::read("config/brenn_preload");
    std::list<std::string> found;
    for (std::string& name : PF::spilt(PF::key_format(list, record), "\n")) {
        if (!name.empty()) found.push_back(std::move(name));
    }
    return found;
}
