/*
 * Draws a push button as one of three nine-slice pictures and puts an optional label on top.
 * Widget tracks touches and the enabled flag; both drawing methods read that state afresh on each
 * draw, so nothing here has to react when it changes.
 */
#include "engine/ui/Button.h"

namespace engine {

namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kPlainTitleSize = 24;

}  // namespace

Button::Button(const Pictures& pictures, const Insets& insets)
    : pictures_(pictures), insets_(insets) {
    setAnchor({0.5f, 0.5f});
    setContentSize(pictures.normal.rect.size);
}

bool Button::init() {
    makeTouchable();
    return true;
}

void Button::setTitle(TrueTypeLabel* title) {
    if (title_) title_->removeFromParent();
    title_ = title;
    if (!title) return;
    // The label's own position is read as an offset before it is replaced: with a button 100 by
    // 40, a label at (0, 5) lands at (50, 25).
    title->setPosition(contentSize().center() + title->position());
    addChild(title);
}

void Button::setTitleText(std::string text) {
    if (TrueTypeLabel* const label = titleOrNew()) label->setText(std::move(text));
}

void Button::setTitleFontName(std::string font) {
    if (TrueTypeLabel* const label = titleOrNew()) label->setFontName(std::move(font));
}

TrueTypeLabel* Button::titleOrNew() {
    if (!title_) setTitle(TrueTypeLabel::create("", "", kPlainTitleSize));
    return title_;
}

const SpriteFrame& Button::currentPicture() const {
    if (!isEnabled() && pictures_.disabled.texture) return pictures_.disabled;
    if (isPressed() && pictures_.pressed.texture) return pictures_.pressed;
    return pictures_.normal;
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    drawNineSlice(renderer, state, currentPicture(), insets_, contentSize());
}

void Button::drawWithChildren(Renderer& renderer, const DrawState& state) {
    DrawState look = state;
    if (isPressed()) {
        // Scaling works from the origin corner, so the shift keeps the centre still: a width of
        // 100 shrinks to 94 and moves by 3, leaving 3 on either side.
        const Vec2 shift = contentSize().center() * (1 - kPressedScale);
        look.transform = state.transform * Transform::of(shift, 0, {kPressedScale, kPressedScale});
    }
    if (!isEnabled() && !pictures_.disabled.texture) look.color = state.color * kGrey;
    Widget::drawWithChildren(renderer, look);
}

}  // namespace engine
