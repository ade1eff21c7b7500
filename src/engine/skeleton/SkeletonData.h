#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/layout/Track.h"
#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The tracks of one animation, each with the number of the bone or slot it moves.
struct SkeletonAnimation {
    struct Part {
        std::size_t index;
        Track track;
    };

    std::string name;
    float seconds = 0;
    std::vector<Part> bones;
    std::vector<Part> slots;
};

/// A skeleton as its files have it, shared by all that show it.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return Transform::of(position, rotation, scale); }
    };

    struct Bone {
        std::string name;
        /// An earlier bone, or none.
        int parent = kNone;
        Placement rest;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int picture = kNone;
        /// From the picture's anchor to the bone.
        Transform transform;
        Vec2 anchor;
        Color color;
        Blend blend = Blend::Normal;
    };

    struct Picture {
        std::string name;
        SpriteFrame frame;
    };

    /// For each picture, the one shown in its place.
    using Skin = std::map<int, int>;

    /// Null when either file is missing or broken.
    static std::shared_ptr<const SkeletonData> load(std::string_view jsonFile,
                                                    std::string_view atlasFile);

    std::string file;
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    std::vector<Picture> pictures;
    std::map<std::string, Skin, std::less<>> skins;
    std::vector<SkeletonAnimation> animations;
};

}  // namespace engine
