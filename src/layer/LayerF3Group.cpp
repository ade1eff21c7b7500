/*
 * Shows the stage groups as buttons on a tall background that is dragged vertically. The base
 * class's init runs after the background, the menu and the button slots are ready. Building the
 * buttons also scrolls to the last open group and makes it pulse. Taps are matched to buttons here
 * and not by the items themselves, and the slot's index is the group's index throughout.
 */
#include "layer/LayerF3Group.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/NumberStyle.h"
#include "services/PUI.h"

using namespace engine;

namespace {

/// Where the groups lie on the background.
constexpr Vec2 kPlaces[] = {{182, 163}, {358, 375}, {128, 516}, {335, 611}, {153, 758}, {298, 868}};
/// A group's picture is drawn to fill a page of the list of groups.
constexpr float kPictureScale = 0.48f;

constexpr NumberStyle kNumberStyles[] = {
    {"big", {21, 24}}, {"text", {18, 18}}, {"little", {20, 20}}};

/// One look of a group's button, at its size on the map.
Node* look_of(const CandyStageGroup& group, bool padlocked) {
    Node* const look = Node::create();
    Sprite* const picture = sure::frame(look, {}, group.is_tex_opened, 0);
    // The padlock is a child of the picture, so it shrinks with it.
    if (padlocked) sure::frame(picture, picture->contentSize().center(), "f3_group_lock.png", 2);
    picture->setAnchor({0, 0});
    picture->setScale(kPictureScale);
    // The item takes its size from its normal look, so this must be the scaled size for taps to
    // match what is seen.
    look->setContentSize(picture->contentSize() * kPictureScale);
    return look;
}

}  // namespace

bool LayerF3Group::init() {
    buttons.resize(g->pub_stage->pub_groups.size());
    sprite_background = sure::picture(this, {0, 0}, "pic_background/f3_group_back.jpg", 1);
    sprite_background->setAnchor({0, 0});
    if (Texture* const texture = sprite_background->texture()) {
        texture->setSmooth(false);
        const float scale = g->pub_visible_size.width / texture->size().width;
        sprite_background->setScale(scale);
        // In a view of 480 by 800, a texture of 640 by 1280 is scaled by 0.75 to a height of 960,
        // so the background may go down to -160. One shorter than the view stays at 0.
        lowest_y = std::min(0.f, g->pub_visible_size.height - texture->size().height * scale);
    }
    menu = PUI::of_place(Menu::create(), sprite_background, 0, 0, 3);
    // A disabled menu keeps its items from taking touches, while their own enabled flags still
    // mark the open groups for on_tap.
    menu->setEnabled(false);
    return LayerStageSelect::init();
}

void LayerF3Group::of_init_buttons() {
    // The refresh comes first because the buttons copy each group's opened flag.
    g->pub_stage->of_refresh_group_info();
    MenuItem* newest = nullptr;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        of_init_buttons_single(index);
        if (buttons[index] && buttons[index]->isEnabled()) newest = buttons[index];
    }
    if (!newest) return;

    // The button's place is in background units, hence the scale. In a view 800 high at 0.75, a
    // button at 700 gives -125, while one at 200 gives 250, which is clamped to 0.
    const float centred =
        g->pub_visible_size.height / 2 - newest->position().y * sprite_background->scaleY();
    sprite_background->setPosition(0, std::clamp(centred, lowest_y, 0.f));
    newest->run(repeatForever(sequence(scaleTo(0.8f, 1.2f), scaleTo(0.5f, 1))));
}

void LayerF3Group::of_init_buttons_single(int index) {
    // Groups beyond the listed places keep a null slot, which the loops over the buttons skip.
    if (index >= std::ssize(kPlaces)) return;
    MenuItem*& button = buttons[index];
    if (button) button->removeFromParent();

    const CandyStageGroup& group = g->pub_stage->pub_groups[index];
    const bool is_last = index + 1 == std::ssize(buttons);
    // Each look needs a node of its own, since all three become children of the item. The last
    // group shows no padlock even while it is closed.
    button = MenuItem::create(look_of(group, false), look_of(group, false),
                              look_of(group, !is_last), nullptr);
    button->setEnabled(group.ib_opened);
    PUI::of_set_menuitemimage(menu, kPlaces[index].x, kPlaces[index].y, 1, button);
}

void LayerF3Group::on_drag(Vec2 step) {
    const float y = sprite_background->position().y + step.y;
    // A step that would pass an end is dropped whole: with a limit of -160, a step of -10 from
    // -155 does nothing.
    if (y >= lowest_y && y <= 0) sprite_background->setPosition(0, y);
}

void LayerF3Group::on_tap(Vec2 location) {
    const auto button = std::ranges::find_if(buttons, [&](const MenuItem* each) {
        return each && each->isEnabled() && each->hitTest(location);
    });
    if (button != buttons.end()) on_button(static_cast<int>(button - buttons.begin()));
}

void LayerF3Group::on_button(int index) {
    MenuItem* const button = buttons[index];
    // The newest button may be caught in mid-pulse, so it settles back to its normal size instead
    // of growing again.
    TimedAction* const pulse = button->scale() > 1 ? scaleTo(0.1f, 1) : of_create_pulse(0.2f);
    of_choose(button, sequence(pulse, delay(0.1f)), [this, index] { on_button_post(index); });
}

BitmapLabel* LayerF3Group::of_create_map_number(std::string_view style, Node* parent, float x,
                                                float y, int z, const std::string& text) {
    const NumberStyle& digits = NumberStyle::find(kNumberStyles, style);
    // The style's name completes the file name: "big" reads stage_map_number_big.png in cells of
    // 21 by 24.
    BitmapLabel* const label = BitmapLabel::createFromStrip(
        "pic_stage_map/stage_map_number_" + std::string(digits.name) + ".png", digits.cell);
    if (label) label->setText(text);
    return PUI::of_place(label, parent, x, y, z);
}
