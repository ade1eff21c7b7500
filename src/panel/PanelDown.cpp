/*
 * Builds the bottom bar of a level and turns taps on it into booster actions. The constructor lays
 * out the strip, the menu, the pause button and a button for each booster, then refreshes them,
 * and refreshes again when the refresh event arrives. A tap must first pass `takes_tap_on`; it
 * then disarms the booster, offers to sell it, reshuffles the board or arms it. The state lives
 * outside the panel: `ib_doing` and the counts in the booster's record, the lesson's name in the
 * board's screen.
 */
#include "panel/PanelDown.h"

#include "Common/Audio.h"
#include "dialog/DialogBuyMagic.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"
#include "services/StatisticalUmeng.h"

using namespace engine;

namespace {

/// From left to right.
constexpr const char* kBoosters[] = {"hammer", "exchange", "reset", "cross", "same"};
/// These wait for a touch on the board, one at a time.
constexpr const char* kAimedBoosters[] = {"same", "cross", "hammer", "exchange"};

/// A gift window posts it when it has handed out boosters.
constexpr const char* kRefreshEvent = "RefreshProp";

// The five boosters stand at 80, 180, 280, 380 and 480, so pause at 580 continues the same row.
constexpr float kFirstButtonX = 80;
constexpr float kButtonStep = 100;
constexpr float kPauseX = 580;
constexpr float kButtonY = 130;
/// The corner of a booster's picture that shows its count.
constexpr Vec2 kBadge{72, 68};
constexpr int kShopZ = 900;

/// The buttons stand apart, so all their pictures can be drawn first, and then all their counts.
class ShelfMenu : public Menu {
    void drawWithChildren(Renderer& renderer, const DrawState& state) override {
        renderer.drawSideBySide(children().size(),
                                [&](std::size_t i) { children()[i]->render(renderer, state); });
    }
};

void report_use(const CandyMagicOne& magic) {
    StatisticalUmeng::GetInstance()->use(magic.is_name.c_str(), 1, magic.pub_price);
}

}  // namespace

PanelDown::PanelDown(LayerGame* layer) : layer_game(layer) {
    of_init();
    of_refresh();
    // The callback holds `this`, so it must not outlive the panel; the destructor removes it by
    // the event's name.
    events().addCustomListener(kRefreshEvent, [this] { of_refresh(); });
}

PanelDown::~PanelDown() {
    events().removeCustomListeners(kRefreshEvent);
}

void PanelDown::of_init() {
    const Rect strip(0, -55, g->pub_visible_size.width, 180 * g->pub_scale_w640);
    sprite_back = sure::fitted(layer_game, strip, "panel/panel_down.png", 0);
    menu = PUI::of_place(make<ShelfMenu>(), sprite_back, 0, 0, 3);

    // The item takes its looks over from the menu.
    Sprite* const normal = sure::frame(menu, {}, "button_pause.png", 0);
    Sprite* const pressed = sure::frame(menu, {}, "button_pause.png", 0);
    pressed->setScale(0.9f);
    button_pause = PUI::of_set_menuitemimage(
        menu, kPauseX, kButtonY, 1,
        MenuItem::create(normal, pressed, nullptr, [this] { on_pause(); }));

    float x = kFirstButtonX;
    for (const char* name : kBoosters) {
        of_init_menu_one(name, x, kButtonY);
        x += kButtonStep;
    }
}

// Needs `sprite_back` and `menu`, so `of_init` creates those first. The widgets go into the
// booster's record, where a later call for the same name replaces them.
void PanelDown::of_init_menu_one(const std::string& name, float x, float y) {
    sure::frame(sprite_back, {x, y}, "magic_frame_one.png", 0);

    CandyMagicOne& magic = g->pub_magic->of_get_magic(name);
    Sprite* const picture = sure::frame(menu, {}, magic.is_tex, 0);
    Sprite* const locked = sure::frame(menu, {}, magic.is_tex_lock, 0);
    // The badge hangs on the normal picture, so the locked picture has none. The orders 1, 2 and 6
    // put the number over its frame, and the add sign over both at the same spot.
    magic.node_number_frame = sure::frame(picture, kBadge, "select_frame_number.png", 1);
    magic.label_number = sure::number(picture, kBadge, 0.5f, 2, PF::tostring(magic.pub_count));
    magic.node_add = sure::frame(picture, kBadge, "down_magic_add.png", 6);

    // The callback keeps its own copy of `name`, because `of_init` passes a temporary string that
    // is gone by the time of a tap.
    magic.button_gaming = PUI::of_set_menuitemimage(
        menu, x, y, 1,
        MenuItem::create(picture, nullptr, locked, [this, name] { on_magic(name); }));
    magic.button_gaming->setEnabled(magic.ib_gaming);
    magic.node_doing =
        PUI::of_place(loadLayout("csb_effect/e_daoju_shiyong_ui.csb"), picture, 37, 37, 0);
}

void PanelDown::of_refresh() {
    for (const char* name : kBoosters) g->pub_magic->of_get_magic(name).of_set_gaming_state();
}

void PanelDown::on_pause() {
    layer_game->do_pause();
}

void PanelDown::on_magic(const std::string& name) {
    if (!takes_tap_on(name)) return;
    Audio::GetInstance()->Play("button_clicked");

    CandyMagicOne& magic = g->pub_magic->of_get_magic(name);
    // A second tap disarms an armed booster, but not during a lesson: there the tap goes on to the
    // branches below and can arm it again.
    if (magic.ib_doing && lesson().empty()) {
        disarm(magic);
    } else if (magic.pub_count_gaming <= 0 && magic.pub_count <= 0) {
        // Both counts have to be used up. With `pub_count_gaming` at 1 and `pub_count` at 0, the
        // tap still uses the booster.
        offer_to_buy(magic);
    } else if (name == "reset") {
        // This one needs no cell to aim at, so it is spent here and is missing from
        // `kAimedBoosters`.
        reshuffle(magic);
    } else {
        arm(magic);
    }
}

/// A lesson shuts every button but that of its own booster.
bool PanelDown::takes_tap_on(const std::string& name) const {
    if (lesson().empty()) return layer_game->of_can_touch_button();
    // During a lesson these conditions take the place of `of_can_touch_button`, which is not asked
    // at all.
    return name == lesson() && layer_game->ib_playing && !layer_game->panel_game->ib_locked;
}

/// The booster that the level is teaching, or "".
std::string& PanelDown::lesson() const {
    // The reference leads to the string in the board's screen, so `end_lesson` clears the original
    // and not a copy.
    return layer_game->panel_game->screen->helping_magic_gaming;
}

void PanelDown::end_lesson() {
    // The name goes first, so that `of_help_end` no longer finds a booster lesson to move on.
    lesson().clear();
    layer_game->panel_game->of_help_end();
}

void PanelDown::disarm(CandyMagicOne& magic) {
    magic.ib_doing = false;
    // The exchange booster may already have a pick. The list is emptied before the frames are
    // reset, so that none is left on the board.
    layer_game->panel_game->selected_points.clear();
    layer_game->panel_game->of_reset_selected_frames();
    of_refresh();
}

void PanelDown::offer_to_buy(const CandyMagicOne& magic) {
    // The dialog is told what is for sale through the manager, so the name is set before it opens.
    g->is_magic_buying = magic.is_name;
    layer_game->ib_playing = false;
    DialogBuyMagic::make(layer_game, kShopZ, layer_game);
    end_lesson();
}

void PanelDown::reshuffle(const CandyMagicOne& magic) {
    // The booster is spent before `of_refresh`, so that the bar is redrawn from the new state.
    g->pub_magic->of_use_magic(magic.is_name);
    ++g->pub_task->today_real_use_magic;
    g->pub_task->of_save();
    of_refresh();
    layer_game->panel_up->of_refresh_base();
    layer_game->panel_game->do_finish_down_reset_screen_array(true);
    layer_game->panel_up->of_play_girl_jingtan();
    report_use(magic);
    end_lesson();
}

/// The booster is spent only when the board uses it.
void PanelDown::arm(CandyMagicOne& magic) {
    // Clearing all four before setting one keeps at most one armed: with the hammer armed, a tap
    // on the cross leaves only the cross.
    for (const char* name : kAimedBoosters) g->pub_magic->of_get_magic(name).ib_doing = false;
    magic.ib_doing = true;
    report_use(magic);
    of_refresh();
    // Unlike in `end_lesson`, the lesson's name stays, so the lesson goes on to its next step:
    // using the armed booster on the board.
    if (!lesson().empty()) layer_game->panel_game->of_help_end();
}
