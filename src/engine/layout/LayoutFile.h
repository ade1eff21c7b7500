#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/base/PropertyList.h"
#include "engine/layout/TimelineData.h"

namespace engine {

/// A parsed ".csb" file, from which any number of node trees and timelines are made.
class LayoutFile {
public:
    /// Null when the file is missing, or its text or its timeline is broken.
    static std::shared_ptr<LayoutFile> load(std::string_view file);

    /// Throws `MalformedAsset`.
    explicit LayoutFile(PropertyList content);

    const PropertyList& root() const { return content_["root"]; }
    std::shared_ptr<const TimelineData> timeline() { return timelineOf(content_["timeline"]); }

    /// The timeline that a part of this file describes, read once. Throws `MalformedAsset`.
    std::shared_ptr<const TimelineData> timelineOf(const PropertyList& part);

private:
    PropertyList content_;
    std::map<const PropertyList*, std::shared_ptr<const TimelineData>> timelines_;
};

}  // namespace engine
