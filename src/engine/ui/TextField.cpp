/*
 * Edits text at its end only and shows it through a child label. Typed text, line breaks and
 * deletions all pass through setText, which applies the length limit and then refreshes the label.
 * The event dispatcher holds the focus, and a press hands it this field's listener. The caret is
 * drawn only while that listener has the focus.
 */
#include "engine/ui/TextField.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr int kPlaceholderOpacity = 120;
/// From the end of the text, in shares of the font size.
constexpr Rect kCaret(0.02f, -0.15f, 0.08f, 1);

}  // namespace

TextField* TextField::create(Size size, std::string font, float fontSize, Color color) {
    const TextStyle style{.fontSize = fontSize,
                          .color = color,
                          .align = TextAlign::Left,
                          .box = size,
                          .wrap = TextWrap::Anywhere,
                          .startsAtTop = true};
    TrueTypeLabel* const label = TrueTypeLabel::create("", std::move(font), style);
    // A label that could not be made ends here, so init can use label_ unchecked.
    return label ? make<TextField>(label) : nullptr;
}

bool TextField::init() {
    setAnchor({0.5f, 0.5f});
    setContentSize(label_->contentSize());
    // With this anchor the label's layout positions serve as the field's own coordinates, which
    // draw relies on for the caret.
    label_->setAnchor({0, 0});
    addChild(label_);

    listener_ = TextListener::create();
    listener_->onText = [this](std::string_view typed) { type(typed); };
    listener_->onEnter = [this] { type("\n"); };
    listener_->onBackspace = [this] { deleteLastCharacter(); };
    addListener(listener_);
    makeTouchable();
    return true;
}

void TextField::setText(std::string_view text) {
    // The new string is complete before text_ changes, which matters because deleteLastCharacter
    // passes a view into text_ itself.
    text_ = std::string(firstCharacters(text, maxLength_));
    showText();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    showText();
}

bool TextField::hasFocus() const {
    return events().textFocus() == listener_;
}

void TextField::onPress() {
    events().setTextFocus(listener_);
}

void TextField::type(std::string_view text) {
    setText(text_ + std::string(text));
}

void TextField::deleteLastCharacter() {
    // Counting characters removes a multi-byte one whole. On an empty text the subtraction would
    // wrap round to the largest size.
    if (!text_.empty()) setText(firstCharacters(text_, decodeUtf8(text_).size() - 1));
}

void TextField::showText() {
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    if (!hasFocus()) return;
    const TextLayout& layout = label_->layout();
    const bool showsPlaceholder = text_.empty() && !layout.characters.empty();
    // The caret stands before a placeholder, as typing will replace it, but after real text.
    const Vec2 pen = showsPlaceholder ? layout.characters.front().pen : layout.end;
    // At a font size of 50 the caret is 4 wide and 50 high, 1 to the right of the pen and 7.5
    // below it.
    const Rect caret(pen + kCaret.origin * layout.fontSize, kCaret.size * layout.fontSize);
    renderer.fillRect(caret, state.transform, vertexColor(label_->style().color * state.color));
}

}  // namespace engine
