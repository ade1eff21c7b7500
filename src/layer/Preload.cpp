#include "layer/Preload.h"

#include "services/PF.h"

std::list<std::string> preload::names(std::string_view record) {
    const std::string list = PF::read_asset_string("config/brenn_preload");
    std::list<std::string> found;
    for (std::string& name : PF::spilt(PF::key_format(list, record), "\n")) {
        if (!name.empty()) found.push_back(std::move(name));
    }
    return found;
}
