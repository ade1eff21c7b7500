/*
 * Reads the preload list from a packaged text and splits a record of it into names, which go to
 * the caller or, for pictures, to the sheet decoder.
 */
#include "layer/Preload.h"

#include "engine/render/Sheet.h"
#include "services/AssetText.h"
#include "services/PF.h"

namespace preload {

List::List() : text_(asset_text::read("config/brenn_preload")) {}

std::list<std::string> List::names(std::string_view record) const {
    std::list<std::string> found;
    for (std::string& name : PF::spilt(PF::key_format(text_, record), "\n")) {
        // Empty lines, such as one after a final line break, give no name.
        if (!name.empty()) found.push_back(std::move(name));
    }
    return found;
}

void List::decode_sheets_ahead() const {
    for (const std::string& name : names("picture")) engine::Sheet::decodeAhead(name + ".plist");
}

std::list<std::string> names(std::string_view record) {
    return List().names(record);
}

}  // namespace preload
