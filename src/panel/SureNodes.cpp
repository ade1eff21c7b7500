/*
 * Asks PUI for each node and puts a blank in its place when the result is null, so that callers
 * can use what they get without a check.
 */
#include "panel/SureNodes.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "services/PUI.h"

using namespace engine;

namespace sure {

Sprite* picture(Node* parent, Vec2 at, std::string_view file, int z) {
    return or_blank(PUI::of_create_sprite_by_position(parent, at.x, at.y, file, z), parent, at, z);
}

Sprite* fitted(Node* parent, const Rect& rect, std::string_view file, int z, Size picture_size) {
    if (Sprite* const sprite = PUI::of_create_sprite_by_rect(parent, rect, file, z)) return sprite;
    Sprite* const blank = or_blank<Sprite>(nullptr, parent, rect.center(), z);
    // A 100 x 50 picture in a 200 x 100 rectangle gives a blank of 100 x 50 at scale 2. Without a
    // known size the blank takes the rectangle's size unscaled.
    if (picture_size.width > 0 && picture_size.height > 0) {
        blank->setContentSize(picture_size);
        blank->setScale(rect.size.width / picture_size.width,
                        rect.size.height / picture_size.height);
    } else {
        blank->setContentSize(rect.size);
    }
    return blank;
}

Sprite* sized(Node* parent, Vec2 at, Size size, std::string_view file, int z) {
    // `at` is the centre, so half the size is taken off: (100, 100) with 40 x 20 starts at (80,
    // 90).
    return fitted(parent, {at - size.center(), size}, file, z);
}

Sprite* frame(Node* parent, Vec2 at, std::string_view name, int z) {
    return or_blank(PUI::of_create_sprite_by_position_frame(parent, at.x, at.y, name, z), parent,
                    at, z);
}

Label* number(Node* parent, Vec2 at, float scale, int z, const std::string& text) {
    Label* const label = PUI::of_create_number("", parent, at.x, at.y, scale, z, text);
    return label ? label : PUI::of_place(make<TrueTypeLabel>(TextStyle{}), parent, at.x, at.y, z);
}

}  // namespace sure
