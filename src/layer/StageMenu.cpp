/*
 * Draws the menu's buttons side by side, leaving out those above or below the screen, and then the
 * children with a higher z order one by one.
 */
#include "layer/StageMenu.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// Further than any part of a button reaches from its middle.
constexpr float kButtonReach = 100;

}  // namespace

void StageMenu::drawWithChildren(Renderer& renderer, const DrawState& state) {
    // The screen's edges are taken into the menu's own coordinates. With a screen 800 high and a
    // menu moved by -600, they lie at 600 and 1400, and the reach widens that to 500 and 1500.
    const Transform from_screen = state.transform.inverse();
    const float bottom = from_screen.apply({0, 0}).y - kButtonReach;
    const float top = from_screen.apply({0, director().visibleSize().height}).y + kButtonReach;

    // The search relies on children being sorted by z order. Those above 0, such as the map's
    // marker, are drawn last and without the height test.
    const auto above_buttons = std::ranges::upper_bound(children(), 0, {}, &Node::zOrder);
    std::vector<Node*> seen;
    std::copy_if(children().begin(), above_buttons, std::back_inserter(seen), [&](Node* button) {
        return button->position().y > bottom && button->position().y < top;
    });

    renderer.drawSideBySide(seen.size(), [&](std::size_t i) { seen[i]->render(renderer, state); });
    std::for_each(above_buttons, children().end(),
                  [&](Node* child) { child->render(renderer, state); });
}
