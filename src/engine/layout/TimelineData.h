#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/Track.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A timeline as its file has it, shared by all that play it.
struct TimelineData {
    struct Range {
        int first;
        int last;
    };

    /// An absent value gives a timeline of no frames. Throws `MalformedAsset`.
    explicit TimelineData(const PropertyList& content);

    int lastFrame;
    std::map<std::string, Range, std::less<>> ranges;
    std::vector<Track> tracks;
    /// What the tracks' picture numbers stand for.
    std::vector<SpriteFrame> pictures;
};

}  // namespace engine
