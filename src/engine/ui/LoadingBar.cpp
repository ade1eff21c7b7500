/*
 * Draws a picture over the left share of the content size, taking that share from a percentage.
 */
#include "engine/ui/LoadingBar.h"

namespace engine {

LoadingBar::LoadingBar(const SpriteFrame& picture, const Insets& insets)
    : picture_(picture), insets_(insets) {
    setAnchor({0.5f, 0.5f});
    setContentSize(picture.rect.size);
}

void LoadingBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0, as negative values do.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    const float share = percent_ / 100;
    SpriteFrame part = picture_;
    // At 25 percent a picture 200 wide gives its left 50 pixels, so it is cut without being
    // squeezed.
    if (insets_ == Insets()) part.rect.size.width *= share;
    drawNineSlice(renderer, state, part, insets_,
                  {contentSize().width * share, contentSize().height});
}

}  // namespace engine
