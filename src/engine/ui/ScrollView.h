#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window on a taller container, which is dragged, flung or wheeled up and down. A drag that
/// starts on a button inside it scrolls and does not click.
class ScrollView : public Node {
public:
    /// It starts at the top of the container.
    static ScrollView* create(Size size, float innerHeight) {
        return make<ScrollView>(size, innerHeight);
    }

    explicit ScrollView(Size size = {}, float innerHeight = 0);

    /// Holds everything added to the view. Its y is 0 at the bottom end, and the view's height less
    /// its own at the top end.
    Node* innerContainer() const { return inner_; }

    using Node::addChild;
    void addChild(Node* child, int z) override;
    /// Keeps the top edge of what is shown in place.
    void setContentSize(Size size) override;

protected:
    bool init() override;
    void onEnter() override;

private:
    bool beginTouch(const Touch& touch);
    void followTouch(const Touch& touch, TouchListener* listener);
    void endTouch(bool flings);
    bool turnWheel(Vec2 location, float notches);
    void advance(float seconds);
    /// False when an end was in the way.
    bool scrollBy(float distance);

    Ref<Node> inner_;
    bool held_ = false;
    bool dragging_ = false;
    /// How far the finger has moved the container since the last frame.
    float dragged_ = 0;
    float speed_ = 0;
};

}  // namespace engine
