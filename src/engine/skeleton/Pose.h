#pragma once

#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// How the bones of a skeleton stand, and what its slots show, at one moment.
struct Pose {
    struct Look {
        int picture;
        Color color;
    };

    /// The resting pose, moved by an animation unless that is null.
    Pose(const SkeletonData& data, const SkeletonAnimation* animation, float time);

    /// Goes back part of the way to an earlier pose. Pictures cannot be blended, and stay.
    void blendFrom(const Pose& earlier, float progress);

    std::vector<SkeletonData::Placement> bones;
    std::vector<Look> slots;
};

}  // namespace engine
