/*
 * Playing a timeline moves a frame position along at a fixed rate and writes the value of each
 * track at that frame into its node. The play calls set the range and position, startWithTarget
 * binds tracks to nodes, and step advances, shows and announces the end. Playing and binding are
 * independent, so either may come first, and showFrame does nothing until nodes are bound.
 */
#include "engine/layout/Timeline.h"

#include "engine/layout/LayoutFile.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace engine {

namespace {

/// Frame lengths do not add up exactly, so a frame this near counts as reached.
constexpr double kToleranceFrames = 1e-3;

// Searches depth first and takes the first match, so of two nodes with one name the earlier wins.
// An empty name means the starting node itself.
Node* findNode(Node* node, const std::string& name) {
    if (name.empty() || node->name() == name) return node;
    for (Node* const child : node->children()) {
        if (Node* const found = findNode(child, name)) return found;
    }
    return nullptr;
}

void showPicture(Node& node, const SpriteFrame& picture) {
    // A picture without a texture leaves the present one in place.
    if (!picture.texture) return;
    if (auto* const sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(picture);
    if (auto* const image = dynamic_cast<ImageView*>(&node)) image->setPicture(picture);
}

// Tracks drive one axis each, so the other axis is read back from the node and kept. Picture
// numbers index this data's own list, so track and data must belong together.
void apply(const Track& track, float frame, const TimelineData& data, Node& node) {
    using enum Track::Property;
    switch (track.property()) {
        case X:
            return node.setPosition(track.numberAt(frame), node.position().y);
        case Y:
            return node.setPosition(node.position().x, track.numberAt(frame));
        case ScaleX:
            return node.setScale(track.numberAt(frame), node.scaleY());
        case ScaleY:
            return node.setScale(node.scaleX(), track.numberAt(frame));
        case Rotation:
            return node.setRotation(track.numberAt(frame));
        case Opacity:
            return node.setOpacity(static_cast<int>(std::lround(track.numberAt(frame))));
        case Tint:
            return node.setColor(track.colorAt(frame));
        case Visible:
            return node.setVisible(track.choiceAt(frame) != 0);
        case Picture:
            return showPicture(node, data.pictures[track.choiceAt(frame)]);
    }
}

}  // namespace

Timeline* Timeline::load(std::string_view file) {
    const std::shared_ptr<LayoutFile> layout = LayoutFile::load(file);
    return layout ? make<Timeline>(layout->timeline()) : nullptr;
}

int Timeline::lastFrame() const {
    return data_->lastFrame;
}

void Timeline::play(int first, int last, Repeat repeat) {
    first_ = first;
    // A range that runs backwards shrinks to its first frame: 40 to 20 plays just 40.
    last_ = std::max(first, last);
    frame_ = first;
    repeat_ = repeat;
    playing_ = true;
    range_.clear();
    showFrame();
}

void Timeline::playFrom(int first, Repeat repeat) {
    play(first, lastFrame(), repeat);
}

bool Timeline::play(std::string_view range, Repeat repeat) {
    const auto found = data_->ranges.find(range);
    if (found == data_->ranges.end()) return false;
    play(found->second.first, found->second.last, repeat);
    // Set after play, which clears it so that a plain range does not trigger a named handler.
    range_ = found->first;
    return true;
}

void Timeline::setOnRangeEnd(std::string range, std::function<void()> onEnd) {
    onRangeEnd_[std::move(range)] = std::move(onEnd);
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // showFrame pairs nodes and tracks by index, so the list must be empty here, as stop leaves
    // it, and a track whose node is not found still takes a null entry.
    nodes_.reserve(data_->tracks.size());
    // A node's tracks mostly follow one another, and then share one search.
    const std::string* name = nullptr;
    Node* node = nullptr;
    for (const Track& track : data_->tracks) {
        if (!name || *name != track.target()) {
            name = &track.target();
            node = findNode(target, *name);
            if (node != target) heldNodes_.emplace_back(node);
        }
        nodes_.push_back(node);
    }
    if (playing_) showFrame();
}

bool Timeline::step(float seconds) {
    if (!playing_) return false;

    frame_ += static_cast<double>(seconds) * kFramesPerSecond;
    // Without this, 40 steps of a sixtieth of a second could end at 39.9999 and reach frame 40 one
    // step late.
    if (std::abs(frame_ - std::round(frame_)) < kToleranceFrames) frame_ = std::round(frame_);
    const bool ended = frame_ >= last_;
    if (ended && repeat_ == Repeat::Loop && last_ > first_) {
        // Carries the overshoot into the next round: from 10 to 40, frame 42 becomes 12 and frame
        // 75 becomes 15. A range of one frame ends instead of looping, since the remainder of a
        // division by zero is not a number.
        frame_ = first_ + std::fmod(frame_ - last_, last_ - first_);
    } else if (ended) {
        frame_ = last_;
        playing_ = false;
    }
    showFrame();
    // Comes last, so that a handler can call play without its new state being overwritten here.
    if (ended) announceEnd();
    return false;
}

// Frame and playing state are kept, so a timeline run again continues where it was.
void Timeline::stop() {
    nodes_.clear();
    heldNodes_.clear();
    Action::stop();
}

void Timeline::showFrame() {
    const float frame = currentFrame();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]) apply(data_->tracks[i], frame, *data_, *nodes_[i]);
    }
}

void Timeline::announceEnd() {
    // Copies, since a handler may replace either.
    const auto found = onRangeEnd_.find(range_);
    const std::function<void()> onRangeEnd = found == onRangeEnd_.end() ? nullptr : found->second;
    const std::function<void()> onEnd = onEnd_;
    if (onRangeEnd) onRangeEnd();
    if (onEnd) onEnd();
}

}  // namespace engine
