/*
 * Fills the scrolling map with level buttons, a marker on the last opened level, and doors between
 * the groups. of_init_buttons copies positions from a text record into g->pub_stage, makes a menu
 * item per level, then adds the marker, scrolls to it and may walk it forward from the level
 * before. During the walk ib_girl_moving makes on_button ignore taps, until
 * of_play_girl_move_to_max_end clears it. of_init_buttons_nullptr must size button_stages first,
 * since the loops run over that vector. Doors are set up separately, and a saved value per group
 * remembers that its cloud has been played.
 */
#include <cstdlib>
#include <optional>

#include "dialog/DialogSelect.h"
#include "dialog/HostApp.h"
#include "dialog/UiGiftProp.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "layer/LayerGame.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"
#include "model/progress/SavedValues.h"
#include "services/AssetText.h"
#include "services/PF.h"
#include "services/PUI.h"
#include "services/bridge/BrixTolva.h"

using namespace engine;

namespace {

constexpr Vec2 kNumberPosition{28, 34};
constexpr Vec2 kLockedNumberPosition{28, 36};
constexpr float kNumberScale = 0.5f;
constexpr Vec2 kStarBasePosition{28, 60};

struct Star {
    const char* picture;
    Vec2 position;
    Size size;
};

// Places on the star base, filled from left to right. The middle star is the largest and sits a
// little higher than its neighbours.
constexpr Star kStars[CandyStagePoint::kMostStars] = {
    {"pic/ui_gqd_xinxin01.png", {11, 12}, {17, 18}},
    {"pic/ui_gqd_xinxin02.png", {27, 16}, {22, 22}},
    {"pic/ui_gqd_xinxin03.png", {43, 12}, {18, 18}},
};

constexpr Vec2 kAvatarPosition{68, 65};
constexpr float kAvatarSide = 86;
// A shorter answer from the bridge counts as no picture: a friend's path needs at least 4
// characters, the player's own at least 5.
constexpr std::size_t kShortestFriendAvatarPath = 4;
constexpr std::size_t kShortestOwnAvatarPath = 5;
constexpr Vec2 kFriendFromButton{-10, 65};
constexpr float kFriendScale = 0.5f;
constexpr int kFriendZ = 3;

constexpr int kMarkerZ = 6;
constexpr float kMarkerLeftOfButton = 16;
constexpr float kMarkerShrunk = 0.9f;
constexpr float kMarkerGrowSeconds = 0.5f;
constexpr float kMarkerShrinkSeconds = 1;
constexpr float kWalkSeconds = 1;
constexpr float kSecondsAfterWalk = 0.6f;
constexpr float kDoorFadeSeconds = 1;

/// A record of the positions file, line by line. A line without a comma gives no position.
std::vector<std::optional<Vec2>> read_positions(std::string_view record) {
    const std::string text = asset_text::read("pic_stage_map/stage_map_positions");
    std::vector<std::optional<Vec2>> positions;
    for (const std::string& line : PF::spilt(PF::key_format(text, record), "\n")) {
        const std::vector<std::string> fields = PF::spilt(line, ",");
        // The empty entry goes in before the line is checked, so that entry i still belongs to
        // line i. The lines "10,20", "x" and "30,40" give a position, nothing, and a position;
        // dropping the middle one would move all later levels to a wrong place.
        std::optional<Vec2>& position = positions.emplace_back();
        if (fields.size() < 2) continue;
        // strtof gives 0 for a field that does not start with a number, so such a line still
        // counts as a position.
        position = {std::strtof(fields[0].c_str(), nullptr),
                    std::strtof(fields[1].c_str(), nullptr)};
    }
    return positions;
}

// The number shown is one more than the index, so index 0 reads 1. A picture that cannot be made
// gives null, which starred_look passes on.
Sprite* numbered_look(std::string_view picture, int index, Vec2 at) {
    Sprite* const look = Sprite::create(picture);
    if (look) PUI::of_create_number("", look, at.x, at.y, kNumberScale, 1, PF::tostring(index + 1));
    return look;
}

/// A look of a level that can be played: its number, and its stars on their base.
Sprite* starred_look(std::string_view picture, int index) {
    Sprite* const look = numbered_look(picture, index, kNumberPosition);
    if (!look) return nullptr;
    Sprite* const base = PUI::of_create_sprite_by_position(
        look, kStarBasePosition.x, kStarBasePosition.y, "pic/ui_gqd_xinxin_dizuo.png", index + 1);
    const CandyStagePoint& stage = g->pub_stage->pub_points[index];
    // A level that is not opened keeps the empty base without stars.
    if (!base || !stage.ib_opened) return look;

    // The cap keeps a larger stored count from reading past the end of kStars. With 2 stars the
    // loop draws entries 0 and 1, the left and the middle one.
    for (int star = 0; star < std::min(stage.pub_stars, CandyStagePoint::kMostStars); ++star) {
        const auto& [file, at, size] = kStars[star];
        PUI::of_create_sprite_by_position(base, at.x, at.y, size.width, size.height, file, 1);
    }
    return look;
}

std::string avatar_of(const std::string& user) {
    return BrixTolva::getInstance()->invokeBrix(plat_get_avatar_path, user);
}

/// The marker's frame around a picture file.
Sprite* portrait(const std::string& avatar) {
    Sprite* const frame = Sprite::createWithFrame("stage_map_current_facebook.png");
    if (!frame) return nullptr;
    PUI::of_create_sprite_by_position(frame, kAvatarPosition.x, kAvatarPosition.y, kAvatarSide,
                                      kAvatarSide, avatar, -1);
    return frame;
}

/// The picture file of the player's own avatar, if there is one to show.
std::optional<std::string> own_avatar() {
    if (!host_app::is_logged_in()) return std::nullopt;
    std::string avatar = avatar_of(g->is_facebook_userid);
    if (avatar.size() < kShortestOwnAvatarPath) return std::nullopt;
    return avatar;
}

void show_on_door(Node* door, std::string_view name, int stars) {
    // A door layout without a label of this name is left as it is, since the cast of a null
    // pointer is null as well.
    if (auto* const label = dynamic_cast<Label*>(PUI::of_find_by_name(door, name))) {
        label->setText(PF::tostring(stars));
    }
}

}  // namespace

void LayerStageMap::of_init_buttons_nullptr() {
    button_stages.resize(g->pub_stage->pub_points.size());
}

void LayerStageMap::of_init_buttons() {
    // The member is cleared together with the removal. If add_marker then cannot make a new
    // marker, the later tests of button_girl see null and not the removed node.
    if (button_girl) std::exchange(button_girl, nullptr)->removeFromParent();
    place_stages();
    for (int index = 0; index < std::ssize(button_stages); ++index) of_init_buttons_single(index);

    const int last = g->pub_stage->of_get_opened_index_max();
    if (last >= std::ssize(button_stages) || !button_stages[last]) return;
    add_marker(last);
    scroll_to(last);
    // The walk starts at the level before, so it needs last to be above 0, and a marker that
    // add_marker really made.
    if (g->pub_stage->ib_girl_move && last > 0 && button_girl) start_walk(last);
}

// Only the part that both lists cover is placed. A level beyond the record, or with an unusable
// line, keeps the coordinates it had.
void LayerStageMap::place_stages() {
    std::vector<CandyStagePoint>& stages = g->pub_stage->pub_points;
    const auto positions = read_positions("position");
    for (std::size_t i = 0; i < std::min(stages.size(), positions.size()); ++i) {
        if (!positions[i]) continue;
        stages[i].pub_x = positions[i]->x;
        stages[i].pub_y = positions[i]->y;
    }
}

void LayerStageMap::of_init_buttons_single(int index) {
    if (!g->pub_stage->is_valid_index(index) || index >= std::ssize(button_stages)) return;
    // A reference to the slot, so the assignment below replaces the old button in the vector
    // itself. If creation fails the slot holds null, which of_init_buttons tests before it adds
    // the marker.
    MenuItem*& button = button_stages[index];
    if (button) button->removeFromParent();

    button = MenuItem::create(starred_look("pic/ui_gqd_ls.png", index),
                              starred_look("pic/ui_gqd_ls_anxia.png", index),
                              numbered_look("pic/ui_gqd_hs.png", index, kLockedNumberPosition),
                              [this, index] { on_button(index); });
    if (!button) return;
    const CandyStagePoint& stage = g->pub_stage->pub_points[index];
    PUI::of_set_menuitemimage(menu_stage, stage.pub_x, stage.pub_y, 0, button);
    // A disabled item shows the third look, the locked picture without stars. start_walk relies on
    // this to keep the new level looking locked until the marker arrives.
    button->setEnabled(stage.ib_opened);
    if (index > 0) add_friend_picture(index);
}

// Shows one friend beside a level, and nothing if the lookup finds nobody, finds the player, or
// the path is too short. A button at (200, 300) puts the portrait at (190, 365), at half size.
void LayerStageMap::add_friend_picture(int index) {
    const FaceBookUser user = g->of_facebook_get_id_by_score(index);
    if (user.id.empty() || user.id == g->is_facebook_userid) return;
    const std::string avatar = avatar_of(user.id);
    if (avatar.size() < kShortestFriendAvatarPath) return;

    const Vec2 at = button_stages[index]->position() + kFriendFromButton;
    Sprite* const picture = PUI::of_place(portrait(avatar), scrollview_map, at.x, at.y, kFriendZ);
    if (picture) picture->setScale(kFriendScale);
}

void LayerStageMap::add_marker(int index) {
    const std::optional<std::string> avatar = own_avatar();
    // Called twice, because the normal and the pressed state each need a sprite of their own. The
    // pressed one is made first and serves as the test: if it fails, button_girl stays null.
    const auto look = [&] {
        return avatar ? portrait(*avatar) : Sprite::createWithFrame("stage_map_current.png");
    };
    Sprite* const pressed = look();
    if (!pressed) return;
    pressed->setScale(kMarkerShrunk);

    button_girl = MenuItem::create(look(), pressed, nullptr, [this, index] { on_button(index); });
    button_girl->setPosition(marker_spot(index, index));
    // Anchored at the middle of its foot, so the pulse below grows the marker upwards and its foot
    // stays in place.
    button_girl->setAnchor({0.5f, 0});
    menu_stage->addChild(button_girl, kMarkerZ);
    button_girl->run(repeatForever(
        sequence(scaleTo(kMarkerGrowSeconds, 1), scaleTo(kMarkerShrinkSeconds, kMarkerShrunk))));
}

// The height comes from marked_index at both ends of a walk, so the marker keeps the same offset
// even if the two buttons differ in height. A button at (200, 300) that is 60 high gives (184,
// 330).
Vec2 LayerStageMap::marker_spot(int index, int marked_index) const {
    const float height = button_stages[marked_index]->contentSize().height;
    return button_stages[index]->position() + Vec2(-kMarkerLeftOfButton, height / 2);
}

void LayerStageMap::scroll_to(int index) {
    const float view_height = scrollview_map->contentSize().height;
    const float centred = view_height / 2 - button_stages[index]->position().y;
    if (g->is_little_screen()) {
        // Here the menu itself moves instead of the scroll container, and without the limits used
        // below.
        menu_stage->setPosition(0, centred);
        // The landscape goes along, so that the road stays under the buttons.
        PUI::of_require(scrollview_map, "node_map")->setPosition(0, centred);
        return;
    }

    Node* const container = scrollview_map->innerContainer();
    const float top_end = view_height - container->contentSize().height;
    // Keeps the map's ends from coming inside the view. With a view of 800 and a map of 3000,
    // top_end is -2200. A button at y 1000 gives -600 and is centred; one at y 100 would give 300
    // and is held at 0; one at y 2900 would give -2500 and is held at -2200. A map shorter than
    // the view ends up at 0.
    container->setPosition(container->position().x, std::min(std::max(centred, top_end), 0.f));
}

void LayerStageMap::start_walk(int index) {
    // The request is used up at once, so that building the buttons again does not start a second
    // walk for it.
    g->pub_stage->ib_girl_move = false;
    ib_girl_moving = true;
    button_stages[index]->setEnabled(false);
    button_girl->setPosition(marker_spot(index - 1, index));
    of_play_girl_move();
}

void LayerStageMap::of_play_girl_move() {
    if (g->pub_stage->pub_new_opened_index > 0) g->pub_stage->pub_new_opened_index = -1;
    of_play_girl_move_do();
}

void LayerStageMap::of_play_girl_move_do() {
    const int last = g->pub_stage->of_get_opened_index_max();
    // With nothing to animate it goes straight to the last step. Returning without it would leave
    // ib_girl_moving set, and on_button would ignore every tap from then on.
    if (last >= std::ssize(button_stages) || !button_girl) return of_play_girl_move_to_max_end();

    // The button is enabled on arrival, which changes its locked look to the open one, and the
    // pause lets that be seen before a level may start by itself. The marker's pulse can run on
    // meanwhile, as it changes only the scale.
    button_girl->run(sequence(moveTo(kWalkSeconds, marker_spot(last, last)),
                              call([this, last] { button_stages[last]->setEnabled(true); }),
                              delay(kSecondsAfterWalk),
                              call([this] { of_play_girl_move_to_max_end(); })));
}

void LayerStageMap::of_play_girl_move_to_max_end() {
    CandyStage& stages = *g->pub_stage;
    ib_girl_moving = false;
    stages.ib_girl_move = false;
    // ib_girl_moving has to be false by now, or on_button would return without starting anything.
    // The exchange clears the wish for an automatic start, so it is met once.
    if (std::exchange(stages.ib_auto_start, false)) on_button(stages.of_get_opened_index_max());
}

void LayerStageMap::on_button(int index) {
    if (ib_girl_moving) return;
    of_start(index);
    play_click();
}

void LayerStageMap::of_start(int index) {
    menu_stage->setEnabled(true);
    const CandyStage& stages = *g->pub_stage;
    // A bad index counts as no stars here and is left for g->of_start to judge; any answer but
    // kDone is logged, and no dialog opens.
    const int stars = stages.is_valid_index(index) ? stages.pub_points[index].pub_stars : 0;
    if (stars > 0 && stars < CandyStagePoint::kMostStars) UiBaseWindow::CreateAndShow<UiGiftProp>();

    if (g->of_start(index) != CandyManager::kDone) return log("%s", CandyManager::kRefusedMessage);
    DialogSelect::make(this, DialogPub::kOverSceneZ, this);
}

// Type 1 leaves the map for the game, type 2 stays on it and frees the menu; other values do
// nothing.
void LayerStageMap::OnPanelSelectClose(int type) {
    if (type == 1) director().replaceScene(LayerGame::createScene());
    if (type == 2) of_touch_unlock();
}

// The dialogs' backdrops keep touches off the map, so a lock has nothing to switch off.
void LayerStageMap::of_touch_lock() {
    menu_stage->setEnabled(true);
}

void LayerStageMap::of_touch_unlock() {
    menu_stage->setEnabled(true);
}

void LayerStageMap::of_init_doors() {
    if (g->is_little_screen()) return;
    const auto positions = read_positions("group_door_position");
    // A door needs both a position and a group, so the shorter list sets the count. An empty
    // position skips only its own door.
    const auto count = std::min(std::ssize(positions), std::ssize(g->pub_stage->pub_groups));
    for (int group = 0; group < count; ++group) {
        if (positions[group]) add_door(group, *positions[group]);
    }
}

void LayerStageMap::add_door(int group, Vec2 position) {
    Node* const door = PUI::of_place(loadLayout("csb_ui_dialog/panel_map_door.csb"), scrollview_map,
                                     position.x, position.y, landscape_z());
    if (!door) return;
    const CandyStage& stages = *g->pub_stage;
    show_on_door(door, "label_real", stages.of_get_star_count_all());
    show_on_door(door, "label_target", stages.pub_groups[group].pub_stars_need);
    // A group that is still closed keeps both its door and its cloud.
    if (stages.pub_groups[group].ib_opened) clear_way(group, door);
}

void LayerStageMap::clear_way(int group, Node* door) {
    const std::vector<CandyStageGroup>& groups = g->pub_stage->pub_groups;
    // A group is passed once the next one is open, so the last group never is. With groups 0 and 1
    // open and 2 closed, door 0 goes away while door 1 stays and only loses its cloud.
    const bool passed = group + 1 < std::ssize(groups) && groups[group + 1].ib_opened;
    const std::string played_file = "group_played_" + PF::tostring(group);
    Node* const cloud = PUI::of_find_by_name(scrollview_map, "node_cloud" + PF::tostring(group));

    const auto is_played = [](std::string_view text) { return text == "true"; };
    // Goes straight to the final state if the cloud was played on an earlier visit, or if the map
    // has no such cloud. In the second case nothing is saved.
    if (!cloud || saved::read(played_file, {.judge = saved::whole_if(is_played)}) == "true") {
        door->setVisible(!passed);
        if (cloud) cloud->setVisible(false);
        return;
    }
    if (passed) door->run(fadeOut(kDoorFadeSeconds));
    PUI::of_play_timeline(cloud, "csb_map/UI_map_cloud_onegroup.csb");
    // Saved as the animation starts, not when it ends, so leaving the map halfway does not bring
    // it back next time.
    PF::save_string(played_file, "true");
}
