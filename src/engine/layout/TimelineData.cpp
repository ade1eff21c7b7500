/*
 * Reads a timeline's length, named ranges and tracks once, and gathers the pictures its tracks use
 * into one list, which the tracks refer to by position.
 */
#include "engine/layout/TimelineData.h"

#include "engine/base/Fields.h"
#include "engine/render/Sheet.h"

namespace engine {

TimelineData::TimelineData(const PropertyList& content)
    : lastFrame(fields::integer(content["frames"])) {
    for (const PropertyList& range : fields::items(content["ranges"])) {
        const auto& ends = fields::tuple(range, 2);
        ranges.emplace(range.key(), Range{fields::integer(ends[0]), fields::integer(ends[1])});
    }
    // Each call adds an entry, even for a name seen before.
    const Track::PictureIndex addPicture = [this](const std::string& name) {
        pictures.push_back(loadPicture(name));
        return static_cast<int>(pictures.size()) - 1;
    };
    for (const PropertyList& track : fields::items(content["tracks"])) {
        tracks.emplace_back(track, addPicture);
    }
}

}  // namespace engine
