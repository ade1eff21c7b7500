#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/TextListener.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

/// An area to type in, anchored at its centre. A touch gives it the focus; the Back key ends that.
class TextField : public Widget {
public:
    static constexpr std::size_t kDefaultMaxLength = 1000;

    /// Null when the font is missing or broken.
    static TextField* create(Size size, std::string font, float fontSize, Color color);

    explicit TextField(TrueTypeLabel* label) : label_(label) {}

    /// UTF-8.
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// Shown faintly while the field is empty.
    void setPlaceholder(std::string placeholder);
    /// In characters, not bytes.
    void setMaxLength(std::size_t length) { maxLength_ = length; }

    bool hasFocus() const;

protected:
    bool init() override;
    void onPress() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void type(std::string_view text);
    void deleteLastCharacter();
    void showText();

    Ref<TrueTypeLabel> label_;
    Ref<TextListener> listener_;
    std::string text_;
    std::string placeholder_;
    std::size_t maxLength_ = kDefaultMaxLength;
};

}  // namespace engine
