/*
 * Shows the panel before a level, with its goals and four boosters to take along. open ties the
 * object to a touch listener on the backdrop, and the constructor builds the nodes and, if one is
 * due, a lesson on top. Taps tick boosters in the shared wallet records without paying; onPlay
 * charges for the ticked ones, saves the wallet and closes the panel. onClose takes the nodes down
 * and passes the result to the listener.
 */
#include "panel/PanelSelect.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Common/Audio.h"
#include "dialog/DialogBuyCoin1.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/MenuItem.h"
#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PFJava.h"
#include "services/PUI.h"

using namespace engine;

namespace {

/// Five more moves. Only this panel knows that booster, and the wallet never saves it.
constexpr const char* kMoreMoves = "5move";
// The order is that of the places on the panel, from left to right. The loops for prices, ticks
// and payment go over the same list, so a name added here takes part in all of them.
constexpr std::array kBoosters{"hammer", "cross", "same", kMoreMoves};

constexpr int kBackdropOpacity = 168;
constexpr float kPanelHeight = 900;
constexpr int kPictureZ = 1;
constexpr int kTextZ = 2;
constexpr int kMenuZ = 3;
constexpr int kCoinDialogZ = 901;

// Places on the panel's picture.
constexpr Vec2 kFirstBooster{157, 291};
constexpr float kBoosterStep = 113;
constexpr float kPriceY = 228;
constexpr Vec2 kFirstGoal{175, 572};
constexpr float kGoalStep = 101;
constexpr float kGoalValueY = 533;
constexpr float kGoalScale = 0.66f;
constexpr int kGoalsInRow = 4;

constexpr Size kHelpSize{579, 281};
constexpr float kHelpAboveMiddle = 100;
constexpr float kArrowAboveBooster = 58;

CandyMagicOne& booster(const std::string& name) {
    return g->pub_magic->of_get_magic(name);
}

bool was_taken_before(const CandyMagicOne& magic) {
    // The count goes up when a level is started with the booster, not when it is ticked.
    return magic.pub_count_total_checked > 0;
}

int price_of(const CandyMagicOne& magic) {
    // The first use of a booster is free. With one ticked for the first time and another taken
    // before at a price of 10, price_of_checked gives 0 + 10 = 10.
    return was_taken_before(magic) ? magic.pub_price2 : 0;
}

int price_of_checked() {
    int sum = 0;
    for (const char* name : kBoosters) {
        if (booster(name).ib_checked) sum += price_of(booster(name));
    }
    return sum;
}

/// Fills in the blank record that the wallet keeps for a name it does not know.
void describe_more_moves() {
    CandyMagicOne& magic = booster(kMoreMoves);
    magic.is_tex = magic.is_tex_select = "magic_5move.png";
    magic.is_tex_lock = "magic_lock.png";
    // More moves make no sense in a level without a total of moves, so the booster is locked
    // there.
    magic.ib_select = g->pub_magic->is_offered_before_level(kMoreMoves) && g->pub_moves_total > 0;
}

void play_click() {
    Audio::GetInstance()->Play("button_clicked");
}

}  // namespace

void PanelSelect::open(Node* parent, int z, PanelSelectListener* listener) {
    const std::shared_ptr<PanelSelect> panel(new PanelSelect(parent, z, listener));
    // This listener keeps touches from the screen behind, and the object alive as long as its
    // nodes.
    TouchListener* const shield = TouchListener::create();
    shield->swallows = true;
    shield->onBegan = [panel](const Touch&) { return true; };
    panel->sprite_back->addListener(shield);
}

PanelSelect::PanelSelect(Node* parent, int z, PanelSelectListener* listener)
    : z(z), listener(listener), parent(parent) {
    of_init();
    of_refresh();
    of_help_init();
}

void PanelSelect::of_init() {
    PUI::of_add_cache("panel/select_tex");
    const Size screen = g->pub_visible_size;
    sprite_back = sure::fitted(parent, {{}, screen}, "pic/pic_black.png", z);
    sprite_back->setOpacity(kBackdropOpacity);
    // Takes the full screen width but a height from the scale, so the picture may be stretched
    // unevenly; keep_shape makes up for that on what lies on it.
    sprite_panel =
        sure::sized(parent, screen.center(), {screen.width, kPanelHeight * g->pub_scale_w480},
                    "panel/panel_select.png", z);
    // Placed at the panel's origin, so that button places are given in the panel's own
    // coordinates. It has to exist before any button is added.
    menu = PUI::of_place(Menu::create(), sprite_panel, 0, 0, kMenuZ);
    add_number(kLevelDigits, {378, 692}, PF::tostring(g->pub_level));

    of_init_ui_button();
    of_init_magic_button();
    of_init_target_list();
    of_refresh();
}

void PanelSelect::of_init_ui_button() {
    add_button("button_play", {328, 446}, [this] { onPlay(); });
    add_button("button_close", {585, 741}, [this] { onClose(PanelSelectListener::kClose); });
    add_button("button_facebook", {336, 73}, [this] { onFaceBook(); });
}

void PanelSelect::of_init_magic_button() {
    // Must come before the loop, which reads the pictures and ib_select from the record.
    describe_more_moves();
    float x = kFirstBooster.x;
    for (const char* name : kBoosters) {
        of_init_magic_button(name, x, kFirstBooster.y, kPriceY);
        x += kBoosterStep;
    }
}

void PanelSelect::of_init_magic_button(const std::string& name, float x, float y, float label_y) {
    CandyMagicOne& magic = booster(name);
    MenuItem* const button = MenuItem::create(
        Sprite::createWithFrame(magic.is_tex), Sprite::createWithFrame(magic.is_tex_select),
        Sprite::createWithFrame(magic.is_tex_lock), [this, name] { on_magic(name); });
    if (PUI::of_set_menuitemimage(menu, x, y, kPictureZ, button)) {
        button->setName(name);
        button->setEnabled(magic.ib_select);
        keep_shape(button);
    }
    // Kept in the wallet's record, where of_help_init finds the button it has to point at.
    magic.button_select = button;
    add_price(magic, {x, label_y});
    magic.node_check = add_picture("t_select_check.png", {x + 30, y - 30}, kMenuZ);
}

// Has to agree with price_of: a booster taken before shows its price, and one never taken shows as
// free. A locked one shows neither.
void PanelSelect::add_price(const CandyMagicOne& magic, Vec2 at) {
    if (!magic.ib_select) {
        add_picture("t_unlock.png", at, kPictureZ);
    } else if (was_taken_before(magic)) {
        add_picture("select_coin.png", {at.x - 40, at.y}, kPictureZ);
        add_number(kPriceDigits, {at.x + 10, at.y}, PF::tostring(magic.pub_price2));
    } else {
        add_picture("t_free.png", at, kPictureZ);
    }
}

void PanelSelect::of_init_target_list() {
    const auto& goals = g->pub_target->target_list;
    // Centres a short row by moving it half a step for each empty place. Two goals leave 2 places,
    // so they start at 175 + 2 * 50.5 = 276 and the next stands at 377. With more than four the
    // shift stays 0 and the row runs on to the right. std::ssize is signed, which lets the
    // difference fall below zero before it is capped.
    const auto empty_places = std::max<long>(0, kGoalsInRow - std::ssize(goals));
    Vec2 at = kFirstGoal + Vec2(empty_places, 0) * (kGoalStep / 2);
    for (const CandyTargetSingle& goal : goals) {
        add_picture(goal.image, at, kPictureZ, kGoalScale);
        const std::string value = PF::tostring(goal.target);
        // The score is written on its picture; other goals have their number below theirs.
        if (goal.image == "target_score.png") {
            add_number(kScoreDigits, at, value);
        } else {
            add_number(kGoalDigits, {at.x, kGoalValueY}, ":" + value);
        }
        at.x += kGoalStep;
    }
}

void PanelSelect::of_refresh() {
    for (const char* name : kBoosters) booster(name).of_set_check_state();
}

void PanelSelect::on_magic(const std::string& name) {
    if (help_panel) {
        // During a lesson the one booster it explains reacts, and tapping it both ends the lesson
        // and ticks the booster.
        if (name != g->pub_screen->helping_magic_select) return;
        of_help_close();
    }
    CandyMagicOne& magic = booster(name);
    const bool is_free = !was_taken_before(magic);
    // Tapping a ticked booster again takes the tick away, but a free one stays ticked.
    if (magic.ib_checked && !is_free) {
        // The sum does not yet contain this booster, which is unticked here, so its price is
        // added. With 50 coins and 30 already spoken for, a price of 20 still fits, while 21 opens
        // the coin dialog.
        magic.ib_checked = false;
    } else if (is_free || g->pub_magic->pub_money2 >= price_of_checked() + magic.pub_price2) {
        magic.ib_checked = true;
    } else {
        PFJava::of_toast("Not enouth coins.");
        DialogBuyCoin1::make(parent, kCoinDialogZ, nullptr);
    }
    of_refresh();
}

void PanelSelect::onPlay() {
    // A lesson has to be finished by tapping its booster before the level can start.
    if (help_panel) return;
    CandyMagic& wallet = *g->pub_magic;
    // Charged before the loop raises the counts. Afterwards a booster taken for the first time
    // would no longer count as free and would be charged.
    wallet.pub_money2 = std::max(0, wallet.pub_money2 - price_of_checked());
    for (const char* name : kBoosters) {
        CandyMagicOne& magic = booster(name);
        if (!magic.ib_checked) continue;
        magic.pub_count_gaming = 1;
        ++magic.pub_count_total_checked;
    }
    // Saved before onClose, so the payment is stored by the time the listener hears of the start.
    wallet.of_save();
    onClose(PanelSelectListener::kPlay);
    play_click();
}

void PanelSelect::onClose(int result) {
    play_click();
    // Closing during a lesson also forgets it and removes its nodes, which hang on the parent and
    // not on the panel.
    of_help_close();
    sprite_back->removeFromParent();
    sprite_panel->removeFromParent();
    if (listener) listener->OnPanelSelectClose(result);
}

void PanelSelect::onFaceBook() {
    play_click();
}

void PanelSelect::of_help_init() {
    // A reference, so clearing it drops the lesson on the screen object too and on_magic no longer
    // waits for that booster.
    std::string& lesson = g->pub_screen->helping_magic_select;
    if (lesson.empty()) return;
    const CandyMagicOne& magic = booster(lesson);
    // A lesson ends with a tap on its booster, so one for a locked booster would never end.
    if (was_taken_before(magic) || !magic.button_select || !magic.ib_select) {
        lesson.clear();
        return;
    }

    const Size screen = g->pub_visible_size;
    const float scale = g->pub_scale_w480;
    // The dark layer lies above the panel at z, and the help picture lies above that.
    help_back = sure::fitted(parent, {{}, screen}, "tex/black_tex.png", z + 1);
    help_panel = sure::sized(parent, screen.center() + Vec2(0, kHelpAboveMiddle * scale),
                             kHelpSize * scale, "panel/panel_help.png", z + 2);
    const Size page = help_panel->contentSize();
    sure::picture(help_panel, page.center(), "panel/panel_magic_help_" + lesson + ".png", kTextZ);
    sure::frame(help_panel, {137.5f, page.height - 144}, "help_fruit2.png", kPictureZ);

    // The button's place is in the menu's coordinates; going through world coordinates turns it
    // into the same spot on the help panel, whatever the scales of the two.
    const Vec2 button = help_panel->toLocal(menu->toWorld(magic.button_select->position()));
    sure::frame(help_panel, button + Vec2(0, kArrowAboveBooster), "help_arrow1.png", kTextZ)
        ->setAnchor({0.5f, 0});
    // The booster's picture is repeated above the dark layer, exactly over the real button, which
    // is the one that calls on_magic.
    sure::frame(help_panel, button, magic.is_tex, kPictureZ);
}

void PanelSelect::of_help_close() {
    // Cleared even when no help is showing, so no lesson name outlasts the panel.
    g->pub_screen->helping_magic_select.clear();
    if (!help_panel) return;
    // Both members become null, since on_magic and onPlay take a set help_panel to mean that a
    // lesson is running. A second call then returns early.
    std::exchange(help_panel, nullptr)->removeFromParent();
    std::exchange(help_back, nullptr)->removeFromParent();
}

/// Its pictures are the frames `name` + "1.png" and, while pressed, `name` + "2.png".
void PanelSelect::add_button(const std::string& name, Vec2 at, std::function<void()> on_click) {
    MenuItem* const button =
        MenuItem::create(Sprite::createWithFrame(name + "1.png"),
                         Sprite::createWithFrame(name + "2.png"), nullptr, std::move(on_click));
    if (!PUI::of_set_menuitemimage(menu, at.x, at.y, kPictureZ, button)) return;
    button->setName(name);
    keep_shape(button);
}

Sprite* PanelSelect::add_picture(std::string_view frame, Vec2 at, int picture_z, float scale) {
    Sprite* const picture = sure::frame(sprite_panel, at, frame, picture_z);
    keep_shape(picture, scale);
    return picture;
}

void PanelSelect::add_number(const Digits& digits, Vec2 at, const std::string& text) {
    Node* const label =
        PUI::create_number(digits.style, sprite_panel, at.x, at.y, kTextZ, text, digits.kerning);
    if (label) keep_shape(label, digits.scale);
}

/// The panel is stretched more in height than in width, which must not distort what lies on it.
void PanelSelect::keep_shape(Node* node, float scale) const {
    // Undoes the panel's uneven stretch in the height. With the panel at scale 1 across and 1.25
    // up, a node at scale 1 gets 0.8 in height, and 0.8 * 1.25 = 1 on screen.
    node->setScale(scale, scale * sprite_panel->scaleX() / sprite_panel->scaleY());
}
