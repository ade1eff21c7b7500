/*
 * Parsed layouts are shared through a cache, and each file in turn shares the timeline data read
 * from its parts, so repeated builds parse nothing twice.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/base/AssetCache.h"

namespace engine {

std::shared_ptr<LayoutFile> LayoutFile::load(std::string_view file) {
    return AssetCache<LayoutFile>::get(file, [file] {
        std::optional<PropertyList> content = PropertyList::loadJson(file);
        return content ? std::make_shared<LayoutFile>(std::move(*content)) : nullptr;
    });
}

LayoutFile::LayoutFile(PropertyList content) : content_(std::move(content)) {
    fields::required(content_, "root");
    // Reads the main timeline now, so that a broken one fails the load and not a later play.
    timeline();
}

std::shared_ptr<const TimelineData> LayoutFile::timelineOf(const PropertyList& part) {
    // The key is the part's address, so the part must belong to this file's content. If reading
    // throws, the entry stays null and the next call tries again.
    std::shared_ptr<const TimelineData>& data = timelines_[&part];
    if (!data) data = std::make_shared<TimelineData>(part);
    return data;
}

}  // namespace engine
