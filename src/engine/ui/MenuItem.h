#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

/// A button of a menu, anchored at its centre, with a node for each of its looks. It is as large as
/// the normal one, which also stands in for a look that is null.
class MenuItem : public Widget {
public:
    /// Null when `normal` is.
    static MenuItem* create(Node* normal, Node* pressed, Node* disabled,
                            std::function<void()> onClick);
    /// The same from picture files; an empty name is no picture.
    static MenuItem* createFromFiles(std::string_view normal, std::string_view pressed,
                                     std::string_view disabled, std::function<void()> onClick);

    MenuItem(Node* normal, Node* pressed, Node* disabled);

    /// The look that goes with the item's present state.
    Node* currentLook() const;

protected:
    bool takesTouches() const override;
    void onStateChanged() override { showCurrentLook(); }

private:
    void showCurrentLook();

    Ref<Node> normal_;
    Ref<Node> pressedLook_;
    Ref<Node> disabledLook_;
};

}  // namespace engine
