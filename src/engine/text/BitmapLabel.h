#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"

namespace engine {

/// One line of text put together from pictures. Characters the font lacks are left out.
class BitmapLabel : public Label {
public:
    /// An empty label in the font of a ".fnt" file; null when that is missing or broken.
    static BitmapLabel* create(std::string_view fontFile);
    /// An empty label from a character map: a picture of equal cells, the first showing `first`.
    static BitmapLabel* createFromStrip(std::string_view picture, Size cell, char first = '0');

    explicit BitmapLabel(std::shared_ptr<const BitmapFont> font) : font_(std::move(font)) {}

    const BitmapFont& font() const { return *font_; }

    /// Extra room between neighbouring characters; less than 0 draws them closer.
    float kerning() const { return kerning_; }
    void setKerning(float kerning);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Character {
        Rect source;
        float x;
    };

    std::shared_ptr<const BitmapFont> font_;
    std::vector<Character> characters_;
    float kerning_ = 0;
};

}  // namespace engine
