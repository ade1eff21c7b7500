#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonAnimation;
struct SkeletonData;

/// Pictures on animated bones, around the node's position. It plays one animation at a time, with
/// a queue behind it, and works out a pose only when it is drawn. An unknown animation or skin is
/// an asset error, and changes nothing.
class Skeleton : public Node {
public:
    /// Null when either file is missing or broken.
    static Skeleton* create(std::string_view jsonFile, std::string_view atlasFile);

    explicit Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    const std::string& skin() const { return skin_; }
    bool setSkin(std::string_view name);

    /// Starts an animation at once and empties the queue. Unless it loops, its last pose stays.
    bool setAnimation(std::string_view name, bool loop);
    /// Queues an animation to follow when the one before it ends, or comes round if that loops.
    bool addAnimation(std::string_view name, bool loop, std::function<void()> onStart = {});
    /// Blends, for this long, whenever `to` takes over from `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);

    /// The one playing now; empty before the first.
    std::string_view animationName() const;
    bool isLooping() const { return current_.loop; }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Playback {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float time = 0;
        std::function<void()> onStart;

        void advance(float seconds);
    };

    const SkeletonAnimation* findAnimation(std::string_view name) const;
    void advance(float seconds);
    void advancePlayback(float seconds);
    void start(Playback next);

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> mixes_;
    Playback current_;
    std::vector<Playback> queue_;
    /// The animation being blended out.
    Playback previous_;
    float mixSeconds_ = 0;
    float mixLeft_ = 0;
};

}  // namespace engine
