// The actions that change one thing about their node.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// An action made of two functions: `begin` notes how the node stands when the action starts, and
/// `apply` is given that note with each progress.
template <class Begin, class Apply>
class Change final : public TimedAction {
public:
    Change(float seconds, Begin begin, Apply apply)
        : TimedAction(seconds), begin_(std::move(begin)), apply_(std::move(apply)) {}

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        // Read at the start, not when the action is made, so an action that runs again sets out
        // from wherever the node stands by then.
        start_ = begin_(*target);
    }

    // The note is handed over as an lvalue, so an `apply` that takes it by reference can keep
    // state between updates, as `shift` does. Nothing may follow the call, since `apply_` may have
    // stopped the action.
    void update(float progress) override { apply_(*target(), start_, progress); }

private:
    Begin begin_;
    Apply apply_;
    // Has the type that `begin` returns, which must therefore be default-constructible: it holds
    // an empty value until the action starts.
    std::invoke_result_t<Begin, Node&> start_{};
};

// Deduces the types of the two lambdas, which have no names that a caller could write.
template <class Begin, class Apply>
TimedAction* change(float seconds, Begin begin, Apply apply) {
    return make<Change<Begin, Apply>>(seconds, std::move(begin), std::move(apply));
}

// Gives an int because `Change` has to store a result, which it could not do with void.
constexpr auto nothing = [](const Node&) { return 0; };
constexpr auto positionOf = [](const Node& node) { return node.position(); };
constexpr auto rotationOf = [](const Node& node) { return node.rotation(); };

// Does one deed. With a duration of 0 the action is over at its first update, so the deed is done
// once a run.
template <class Deed>
TimedAction* instant(Deed deed) {
    return change(0, nothing, [deed = std::move(deed)](Node& node, int, float) { deed(node); });
}

/// Moves a node by `offsetAt(progress)`, on top of whatever else moves it.
template <class OffsetAt>
TimedAction* shift(float seconds, OffsetAt offsetAt) {
    // `base` is where the node would be without this shift, and `last` is where the shift put it.
    // The difference between the node's position and `last` is thus what others moved it by.
    struct Track {
        Vec2 base;
        Vec2 last;
    };
    const auto begin = [](const Node& node) { return Track{node.position(), node.position()}; };
    return change(seconds, begin, [offsetAt](Node& node, Track& track, float progress) {
        // The foreign movement must be read before `last` is overwritten. Say a shift by 50 starts
        // at x = 100 and has put the node at 125 halfway. If something else then moves it to 135,
        // `base` becomes 110 and the shift ends at 160.
        track.base += node.position() - track.last;
        track.last = track.base + offsetAt(progress);
        node.setPosition(track.last);
    });
}

// A parabola that is 0 at both ends and reaches `height` in the middle: for a height of 40 it
// gives 30 at progress 0.25 and 40 at 0.5.
Vec2 arc(float height, float progress) {
    return {0, 4 * height * progress * (1 - progress)};
}

}  // namespace

// Only the duration matters here: it holds up the next step of a sequence.
TimedAction* delay(float seconds) {
    return change(seconds, nothing, [](Node&, int, float) {});
}

TimedAction* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // Calling an empty `std::function` would throw, so an empty one counts as nothing to do.
        if (function) function();
    });
}

TimedAction* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

TimedAction* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

TimedAction* place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

TimedAction* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

TimedAction* moveTo(float seconds, Vec2 position) {
    // With a height of 0 the arc adds nothing, which leaves the straight line.
    return jumpTo(seconds, position, 0);
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

TimedAction* jumpTo(float seconds, Vec2 position, float height) {
    return change(seconds, positionOf, [=](Node& node, Vec2 start, float progress) {
        // Sets the position outright from the noted start, so other movement of the node is
        // overwritten, unlike in `jumpBy`. The arc is 0 at progress 1, so the node lands on
        // `position`.
        node.setPosition(mix(start, position, progress) + arc(height, progress));
    });
}

TimedAction* jumpBy(float seconds, Vec2 offset, float height) {
    return shift(seconds,
                 [=](float progress) { return offset * progress + arc(height, progress); });
}

TimedAction* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position) {
    // The four weights add up to 1. Only the start counts at t = 0 and only `position` at t = 1;
    // halfway the weights are 1/8, 3/8, 3/8 and 1/8.
    return change(seconds, positionOf, [=](Node& node, Vec2 start, float t) {
        const float u = 1 - t;
        node.setPosition(start * (u * u * u) + firstControl * (3 * u * u * t) +
                         secondControl * (3 * u * t * t) + position * (t * t * t));
    });
}

TimedAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TimedAction* scaleTo(float seconds, float scaleX, float scaleY) {
    const auto scaleOf = [](const Node& node) { return Vec2(node.scaleX(), node.scaleY()); };
    return change(seconds, scaleOf, [=](Node& node, Vec2 start, float progress) {
        node.setScale(mix(start.x, scaleX, progress), mix(start.y, scaleY, progress));
    });
}

TimedAction* rotateTo(float seconds, float degrees) {
    return change(seconds, rotationOf, [=](Node& node, float start, float progress) {
        // `remainder` gives a turn from -180 to 180. From 350 to 10 degrees the difference of -340
        // becomes 20, so the node turns from -10, which looks the same as 350, up to 10. Counting
        // back from the goal makes the final rotation `degrees` itself.
        const float turn = std::remainder(degrees - start, 360.f);
        node.setRotation(mix(degrees - turn, degrees, progress));
    });
}

TimedAction* rotateBy(float seconds, float degrees) {
    // The angle is not wrapped, so 720 degrees make two full turns.
    return change(seconds, rotationOf, [=](Node& node, float start, float progress) {
        node.setRotation(start + degrees * progress);
    });
}

TimedAction* fadeTo(float seconds, int opacity) {
    const auto opacityOf = [](const Node& node) { return static_cast<float>(node.opacity()); };
    // Each opacity is worked out from the noted start and then rounded, so rounding errors do not
    // add up over the frames.
    return change(seconds, opacityOf, [=](Node& node, float start, float progress) {
        node.setOpacity(
            static_cast<int>(std::lround(mix(start, static_cast<float>(opacity), progress))));
    });
}

TimedAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TimedAction* animate(const std::vector<std::string>& frameNames, float secondsPerFrame) {
    std::vector<SpriteFrame> frames;
    for (const std::string& name : frameNames) {
        // An unknown name is left out here but still counts towards the duration below. Of three
        // names at 0.1 seconds, one of them unknown, the two frames left show for 0.15 seconds
        // each.
        if (const SpriteFrame* frame = sheets::frame(name)) frames.push_back(*frame);
    }
    const auto spriteOf = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return change(static_cast<float>(frameNames.size()) * secondsPerFrame, spriteOf,
                  [frames = std::move(frames)](Node&, Sprite* sprite, float progress) {
                      // On a node that is no sprite the action changes nothing but still takes its
                      // time.
                      if (!sprite || frames.empty()) return;
                      const auto index = static_cast<std::size_t>(progress * frames.size());
                      // With four frames, progress 0.5 gives index 2. Progress 1 would give 4, one
                      // past the end, and is held at 3.
                      sprite->setFrame(frames[std::min(index, frames.size() - 1)]);
                  });
}

}  // namespace engine
