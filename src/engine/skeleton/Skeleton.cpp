/*
 * Plays skeleton animations and draws their pictures. A timer set on entering the stage moves the
 * playback times forward each frame and starts queued animations as earlier ones end. Drawing only
 * reads that state: it builds the pose for the current time, blends it with the previous
 * animation's pose while a mix lasts, places the bones and draws the slots in order.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Pose.h"

namespace engine {

namespace {

/// Frame lengths do not add up exactly, so an end this near counts as reached.
constexpr float kToleranceSeconds = 1e-4f;

/// For each bone, from its own space to the world.
std::vector<Transform> jointsOf(const SkeletonData& data, const Pose& pose, const Transform& node) {
    std::vector<Transform> joints;
    joints.reserve(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const int parent = data.bones[i].parent;
        // A parent must come before its children in the data, because its joint is read here while
        // the list is still being built.
        const Transform& above = parent == SkeletonData::kNone ? node : joints[parent];
        joints.push_back(above * pose.bones[i].transform());
    }
    return joints;
}

/// Null when the slot is empty.
const SpriteFrame* pictureInSkin(const SkeletonData& data, const std::string& skinName,
                                 int picture) {
    if (const auto skin = data.skins.find(skinName); skin != data.skins.end()) {
        // A skin swaps only the pictures it lists; others stay as they are. The replacement may
        // itself be none, so the test for an empty slot comes after.
        if (skin->second.contains(picture)) picture = skin->second.at(picture);
    }
    return picture == SkeletonData::kNone ? nullptr : &data.pictures[picture].frame;
}

}  // namespace

// With a length of 2, a step of 0.5 from 1.75 wraps to 0.25 if looping, and otherwise stops at 2.
// The length check keeps fmod from dividing by zero.
void Skeleton::Playback::advance(float seconds) {
    if (!animation) return;
    const float length = animation->seconds;
    time =
        loop && length > 0 ? std::fmod(time + seconds, length) : std::min(time + seconds, length);
}

Skeleton* Skeleton::create(std::string_view jsonFile, std::string_view atlasFile) {
    std::shared_ptr<const SkeletonData> data = SkeletonData::load(jsonFile, atlasFile);
    return data ? make<Skeleton>(std::move(data)) : nullptr;
}

bool Skeleton::setSkin(std::string_view name) {
    if (!data_->skins.contains(name)) {
        reportAssetError(data_->file, "there is no skin \"" + std::string(name) + '"');
        return false;
    }
    skin_ = name;
    return true;
}

bool Skeleton::setAnimation(std::string_view name, bool loop) {
    const SkeletonAnimation* const animation = findAnimation(name);
    if (!animation) return false;
    queue_.clear();
    start({animation, loop});
    return true;
}

bool Skeleton::addAnimation(std::string_view name, bool loop, std::function<void()> onStart) {
    const SkeletonAnimation* const animation = findAnimation(name);
    if (animation) queue_.push_back({animation, loop, 0, std::move(onStart)});
    return animation != nullptr;
}

// The mix holds for this direction only; the way back needs its own entry.
void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    const std::pair change{findAnimation(from), findAnimation(to)};
    if (change.first && change.second) mixes_[change] = seconds;
}

std::string_view Skeleton::animationName() const {
    return current_.animation ? current_.animation->name : std::string_view();
}

// The result points into data_, which this skeleton keeps alive, so playbacks and mixes can store
// it and compare by address.
const SkeletonAnimation* Skeleton::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(data_->animations, name, &SkeletonAnimation::name);
    if (found != data_->animations.end()) return &*found;
    reportAssetError(data_->file, "there is no animation \"" + std::string(name) + '"');
    return nullptr;
}

void Skeleton::onEnter() {
    // Interval 0 means every frame. The fixed key replaces a timer left from an earlier stay on
    // stage, so time never advances twice.
    schedule("skeleton", 0, [this](float seconds) { advance(seconds); });
}

void Skeleton::advance(float seconds) {
    // What start listeners queue meanwhile waits for the next frame, so this always ends.
    for (std::size_t waiting = queue_.size(); waiting > 0 && !queue_.empty(); --waiting) {
        // With nothing playing, this is 0 and the queued animation starts at once. For a loop, it
        // is the time until it comes round.
        const float left = current_.animation ? current_.animation->seconds - current_.time : 0;
        if (left > seconds + kToleranceSeconds) break;
        advancePlayback(left);
        // The rest of the frame goes to the next animation: with 0.25 left and a frame of 0.75, it
        // starts 0.5 in. The tolerance can make the difference slightly negative, hence the floor
        // at 0.
        seconds = std::max(0.f, seconds - left);

        // Taken off the queue before it starts, because its listener may add to the queue or,
        // through setAnimation, clear it.
        Playback next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        start(std::move(next));
    }
    advancePlayback(seconds);
}

void Skeleton::advancePlayback(float seconds) {
    current_.advance(seconds);
    if (mixLeft_ <= 0) return;
    // The outgoing animation keeps moving while it is blended out.
    previous_.advance(seconds);
    mixLeft_ -= seconds;
}

void Skeleton::start(Playback next) {
    // Looked up before current_ changes, as the key needs the outgoing animation. The first
    // animation has none before it, and setMix stores no null, so it starts unblended.
    const auto mix = mixes_.find({current_.animation, next.animation});
    mixLeft_ = mixSeconds_ = mix == mixes_.end() ? 0 : mix->second;

    // The listener is moved to a local and called last. It can then start another animation, which
    // overwrites current_, without destroying the function that is running.
    const std::function<void()> onStart = std::exchange(next.onStart, nullptr);
    previous_ = std::exchange(current_, std::move(next));
    if (onStart) onStart();
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    Pose pose(*data_, current_.animation, current_.time);
    if (mixLeft_ > 0) {
        // A mix of 0.5 seconds with 0.125 left gives a progress of 0.75. Both values are set
        // together in start(), so time left implies a divisor above zero.
        pose.blendFrom(Pose(*data_, previous_.animation, previous_.time),
                       1 - mixLeft_ / mixSeconds_);
    }

    const std::vector<Transform> joints = jointsOf(*data_, pose, state.transform);
    for (std::size_t i = 0; i < pose.slots.size(); ++i) {
        const SkeletonData::Slot& slot = data_->slots[i];
        const SpriteFrame* const picture = pictureInSkin(*data_, skin_, pose.slots[i].picture);
        const Color color = pose.slots[i].color * state.color;
        if (!picture || color.a == 0) continue;

        const Size size = picture->rect.size;
        // Puts the slot's anchor at the origin of its space: an anchor of 0.5 on a width of 100
        // sets the left edge at -50.
        const Rect area({-slot.anchor.x * size.width, -slot.anchor.y * size.height}, size);
        renderer.drawPicture(*picture->texture, picture->rect, area,
                             joints[slot.bone] * slot.transform, vertexColor(color, slot.blend));
    }
}

}  // namespace engine
