/*
 * Works out a skeleton's bones and slots at a given time. The constructor copies the resting pose
 * and then applies the animation's tracks to it by index; blendFrom can afterwards mix the result
 * with another pose.
 */
#include "engine/skeleton/Pose.h"

namespace engine {

namespace {

using enum Track::Property;

// Tracks hold changes relative to the resting pose: positions and angles are added, scales
// multiplied. A bone resting at 30 degrees with a track value of 15 stands at 45.
void moveBone(const Track& track, float time, SkeletonData::Placement& bone) {
    const float value = track.numberAt(time);
    switch (track.property()) {
        case X:
            bone.position.x += value;
            break;
        case Y:
            bone.position.y += value;
            break;
        case Rotation:
            bone.rotation += value;
            break;
        case ScaleX:
            bone.scale.x *= value;
            break;
        case ScaleY:
            bone.scale.y *= value;
            break;
        default:
            break;
    }
}

// Unlike bone tracks, these replace the resting value. Tint keeps the alpha and Opacity sets
// nothing else, so the two can be applied in either order.
void changeLook(const Track& track, float time, Pose::Look& look) {
    switch (track.property()) {
        case Picture:
            look.picture = track.choiceAt(time);
            break;
        case Tint:
            look.color = track.colorAt(time).withAlpha(look.color.a);
            break;
        case Opacity:
            look.color.a = static_cast<std::uint8_t>(std::clamp(track.numberAt(time), 0.f, 255.f));
            break;
        default:
            break;
    }
}

}  // namespace

Pose::Pose(const SkeletonData& data, const SkeletonAnimation* animation, float time) {
    for (const SkeletonData::Bone& bone : data.bones) bones.push_back(bone.rest);
    for (const SkeletonData::Slot& slot : data.slots) slots.push_back({slot.picture, slot.color});
    if (!animation) return;
    for (const auto& [index, track] : animation->bones) moveBone(track, time, bones[index]);
    for (const auto& [index, track] : animation->slots) changeLook(track, time, slots[index]);
}

// Progress 0 gives the earlier pose and 1 keeps this one. Both must come from the same skeleton,
// as bones and slots are matched by index.
void Pose::blendFrom(const Pose& earlier, float progress) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::Placement& from = earlier.bones[i];
        SkeletonData::Placement& bone = bones[i];
        // Turns the short way round: from 350 to 10 degrees is +20, not -340, so halfway is 360.
        const float shorterTurn = std::remainder(bone.rotation - from.rotation, 360.f);
        bone = {mix(from.position, bone.position, progress), from.rotation + shorterTurn * progress,
                mix(from.scale, bone.scale, progress)};
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = mix(earlier.slots[i].color, slots[i].color, progress);
    }
}

}  // namespace engine
