/*
 * Shows one of up to three child nodes according to the state that Widget keeps. Each state change
 * reaches showCurrentLook, which makes the chosen child visible and hides the others. A parent
 * Menu can stop the touches without changing the item's own enabled flag.
 */
#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* pressed, Node* disabled,
                           std::function<void()> onClick) {
    // This has to come before the constructor, which reads the size of the normal look.
    if (!normal) return nullptr;
    MenuItem* const item = make<MenuItem>(normal, pressed, disabled);
    item->setOnClick(std::move(onClick));
    return item;
}

MenuItem* MenuItem::createFromFiles(std::string_view normal, std::string_view pressed,
                                    std::string_view disabled, std::function<void()> onClick) {
    const auto look = [](std::string_view file) {
        return file.empty() ? nullptr : Sprite::create(file);
    };
    return create(look(normal), look(pressed), look(disabled), std::move(onClick));
}

MenuItem::MenuItem(Node* normal, Node* pressed, Node* disabled)
    : normal_(normal), pressedLook_(pressed), disabledLook_(disabled) {
    setAnchor({0.5f, 0.5f});
    setContentSize(normal->contentSize());
    for (Node* const look : {normal, pressed, disabled}) {
        if (!look) continue;
        look->setAnchor({0.5f, 0.5f});
        look->setPosition(contentSize().center());
        addChild(look);
    }
    showCurrentLook();
}

Node* MenuItem::currentLook() const {
    if (!isEnabled() && disabledLook_) return disabledLook_;
    if (isPressed() && pressedLook_) return pressedLook_;
    return normal_;
}

// Widget's isPressed asks this too, so switching the menu off also rules out the pressed look. The
// disabled look depends on the item's own flag alone. An item whose parent is not a Menu follows
// only that flag.
bool MenuItem::takesTouches() const {
    const auto* const menu = dynamic_cast<const Menu*>(parent());
    return isEnabled() && (!menu || menu->isEnabled());
}

void MenuItem::showCurrentLook() {
    for (Node* const look : {normal_.get(), pressedLook_.get(), disabledLook_.get()}) {
        if (look) look->setVisible(look == currentLook());
    }
}

}  // namespace engine
