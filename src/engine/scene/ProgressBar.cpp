/*
 * Draws the left part of one picture, as wide as the percentage asks, while the node's content
 * size stays that of the whole picture.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ProgressBar* ProgressBar::create(std::string_view file) {
    const auto frame = SpriteFrame::load(file);
    return frame ? make<ProgressBar>(*frame) : nullptr;
}

ProgressBar::ProgressBar(const SpriteFrame& frame) : frame_(frame) {
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(frame.rect.size);
}

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    Rect source = frame_.rect;
    Rect area({}, contentSize());
    // Both widths shrink alike, so the picture is cut and not squeezed: at 25 percent, a width of
    // 200 becomes 50.
    source.size.width *= percent_ / 100;
    area.size.width *= percent_ / 100;
    renderer.drawPicture(*frame_.texture, source, area, state.transform, vertexColor(state.color));
}

}  // namespace engine
