#include "panel/SureNodes.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "services/PUI.h"

using namespace engine;

namespace sure {

Sprite* picture(Node* parent, Vec2 at, std::string_view file, int z) {
    return or_blank(PUI::of_create_sprite_by_position(parent, at.x, at.y, file, z), parent, z);
}

Sprite* fitted(Node* parent, const Rect& rect, std::string_view file, int z) {
    return or_blank(PUI::of_create_sprite_by_rect(parent, rect, file, z), parent, z);
}

Sprite* sized(Node* parent, Vec2 at, Size size, std::string_view file, int z) {
    return fitted(parent, {at - size.center(), size}, file, z);
}

Sprite* frame(Node* parent, Vec2 at, std::string_view name, int z) {
    return or_blank(PUI::of_create_sprite_by_position_frame(parent, at.x, at.y, name, z), parent,
                    z);
}

Label* number(Node* parent, Vec2 at, float scale, int z, const std::string& text) {
    Label* const label = PUI::of_create_number("", parent, at.x, at.y, scale, z, text);
    return label ? label : PUI::of_place(make<TrueTypeLabel>(TextStyle{}), parent, at.x, at.y, z);
}

}  // namespace sure
