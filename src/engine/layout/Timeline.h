#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct TimelineData;

/// The keyed motion of a layout. It shows once it is both run on a node and played, in either
/// order, and stays on that node afterwards, ready to be played again.
///
///     Timeline* timeline = Timeline::load("dialog.csb");
///     timeline->play(0, 40);
///     node->run(timeline);
class Timeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    enum class Repeat { Once, Loop };

    /// Null when the file is missing or broken.
    static Timeline* load(std::string_view file);

    explicit Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {}

    int lastFrame() const;
    float currentFrame() const { return static_cast<float>(frame_); }
    bool isPlaying() const { return playing_; }

    void play(int first, int last, Repeat repeat = Repeat::Once);
    /// From `first` to the end.
    void playFrom(int first, Repeat repeat = Repeat::Once);
    /// A named range. When there is none of that name, nothing changes and the result is false.
    bool play(std::string_view range, Repeat repeat = Repeat::Once);

    /// Called whenever playing reaches its last frame.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    /// Called whenever the playing of this named range reaches its last frame.
    void setOnRangeEnd(std::string range, std::function<void()> onEnd);

    void startWithTarget(Node* target) override;
    bool step(float seconds) override;
    void stop() override;

private:
    void showFrame();
    void announceEnd();

    std::shared_ptr<const TimelineData> data_;
    /// The node of each track. The target is not held, or it could never be freed.
    std::vector<Node*> nodes_;
    std::vector<Ref<Node>> heldNodes_;

    int first_ = 0;
    int last_ = 0;
    double frame_ = 0;
    Repeat repeat_ = Repeat::Once;
    bool playing_ = false;
    std::string range_;
    std::function<void()> onEnd_;
    std::map<std::string, std::function<void()>> onRangeEnd_;
};

}  // namespace engine
