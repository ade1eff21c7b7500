/*
 * Builds the list of stops, each a name and a row of steps that run in order on one Journey. A
 * step is a function that takes the Journey; those that need a number or a name are made by a
 * function that returns a lambda. Some steps act through the interface, while others write to the
 * game's global state behind g, so their place in the row decides what the next screen finds.
 * Nothing runs while the list is built: the steps wait until a stop is reached.
 */
#include "tour/Stops.h"

#include <span>

#include "dialog/DialogAskGoonMove.h"
#include "dialog/DialogAskGoonTime.h"
#include "dialog/DialogAskGoonVedio.h"
#include "dialog/DialogBuyMagic.h"
#include "dialog/DialogDiscount.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogThanks.h"
#include "dialog/UiFeedback.h"
#include "dialog/UiGiftPlay.h"
#include "dialog/UiGiftResurgence.h"
#include "dialog/UiGiftSale.h"
#include "engine/base/Clock.h"
#include "harness/GreedyPlayer.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "layer/LayerF3Group.h"
#include "layer/LayerGroupA.h"
#include "layer/LayerMenu.h"
#include "layer/LayerSplash.h"
#include "layer/LayerStageA.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelSelect.h"
#include "panel/PanelTarget.h"
#include "tour/EveryPiece.h"

namespace {

using Step = std::function<void(Journey&)>;

constexpr int kOnTop = 999;
constexpr double kOpeningSeconds = 1;
constexpr double kHour = 3600;
constexpr int kWeek = 7 * 24 * 3600;

/// A stop that is reached by these steps, one after the other.
Stop stop(std::string name, std::vector<Step> steps) {
    // The lambda owns the steps, because the vector passed in is gone long before the stop is
    // reached.
    return {std::move(name), [steps = std::move(steps)](Journey& game) {
                for (const Step& step : steps) step(game);
            }};
}

// Steps that a player takes.

Step wait(double seconds) {
    // Captured by value, here and in the other step makers, since the step runs after this call
    // has returned.
    return [=](Journey& game) { game.run(seconds); };
}

Step click(const char* button, int times = 1) {
    // Only the pointer is captured, not the text, so the name must live as long as the list does,
    // as a string literal does.
    return [=](Journey& game) {
        for (int time = 0; time < times; ++time) game.click(button);
    };
}

void pressPlay(Journey& game) {
    game.tapNamed("button_play");
}

void pressBack(Journey& game) {
    game.key(engine::Key::Back);
    game.run(kOpeningSeconds);
}

/// Gives the player a past that ends at this level, with one, two and three stars in it.
Step progress(int level) {
    return [=](Journey&) {
        profile::reach(level);
        auto& stages = g->pub_stage->pub_points;
        // Takes 0, 1, 2 and 0 stars from the first four levels and then repeats, so levels with
        // three stars end up with 3, 2, 1 and 3. The last level reached is left alone: progress(6)
        // changes indexes 0 to 4.
        for (int index = 0; index + 1 < level; ++index) stages[index].pub_stars -= index % 4 % 3;
        g->pub_stage->of_save_stage();
    };
}

// The past is set before the map is entered. Steps listed after map() change the state while the
// map is already up, so a stop that must catch the map opening uses progress() and pressPlay
// instead.
Step map(int level = 1) {
    return [=](Journey& game) {
        progress(level)(game);
        game.goToMap();
    };
}

Step scrollTo(int level) {
    return [=](Journey& game) { game.scrollTo(level); };
}

Step tapLevel(int level) {
    return [=](Journey& game) { game.tapLevel(level); };
}

/// Up to the level's intro.
Step intro(int level) {
    // Adds no wait after accepting the level, so each stop decides how far the intro gets:
    // level_intro runs it for 1.5 seconds, while level_won goes straight on to playing.
    return [=](Journey& game) {
        map(level)(game);
        game.tapLevel(level);
        game.acceptLevel();
    };
}

Step level(int number) {
    return [=](Journey& game) {
        map(number)(game);
        game.enterLevel(number);
        game.run(kOpeningSeconds);
    };
}

// Needed at level 16 before another dialog is opened, since a lesson is up there when the level
// starts, as level_picture_lesson shows.
void dismissLesson(Journey& game) {
    game.tapCell({0, 0});
}

/// Makes good moves, and stops while the last of them is still clearing pieces.
Step play(int moves) {
    return [=](Journey& game) {
        GreedyPlayer player;
        for (int move = 0; move < moves; ++move) {
            // The swap before may still be clearing pieces, and a move has to be chosen from a
            // board at rest.
            game.waitForBoard();
            // value() throws when there is no move to choose, which makes the stop fail instead of
            // showing a board that was not played.
            const Turn turn = player.choose(game.board(), game.goals()).value();
            game.swap(turn.cells[0], turn.cells[1]);
        }
        game.run(0.4);
    };
}

// Expects a level that has been accepted already, as intro() leaves it. The run at the end gives
// the result time to appear.
void playToTheEnd(Journey& game) {
    GreedyPlayer player;
    Playthrough(game, player).playOpened();
    game.run(3);
}

// Steps that set a scene, or open what few players or none would come to.

Step coins(int count) {
    return [=](Journey&) { g->pub_magic->pub_money1 = count; };
}

Step hoursLater(double hours) {
    return [=](Journey& game) {
        // Moving the clock runs no frames by itself; the run after it lets the game respond to the
        // new time.
        engine::clock::advance(hours * kHour);
        game.run(kOpeningSeconds);
    };
}

// A new player who enters the map without this meets the sign-in dialog, which is the whole of
// dialog_sign_in. Stops that enter by pressPlay or enterMap and want the map itself run this
// first.
void signIn(Journey&) {
    g->pub_magic->of_everyday_signed_do();
}

void finishTask(Journey&) {
    // Each count is set equal to its own target, so the tasks are done whatever today's targets
    // are.
    CandyTask& task = *g->pub_task;
    task.today_real_play = task.today_target_play;
    task.today_real_succ = task.today_target_succ;
    task.today_real_use_magic = task.today_target_use_magic;
    task.today_real_3star = task.today_target_3star;
}

/// Each week has one of six deals.
Step week(int number) {
    // Sets the time of the last discount to a whole number of weeks in seconds: week(3) gives
    // 1,814,400. The product is an int, which holds up to week 3550.
    return [=](Journey&) { g->pub_magic->last_discount_second = number * kWeek; };
}

Step takeStarGifts(int count) {
    return [=](Journey&) {
        auto& gifts = g->pub_task->pub_star_gifts;
        // span::first() must not be asked for more than there is, so a count beyond the last gift
        // marks them all.
        for (auto& gift : std::span(gifts).first(std::min<size_t>(count, gifts.size()))) {
            gift.ib_have_award = true;
        }
    };
}

/// Each star gift in turn, as the dialog shows it before its stars are there.
std::vector<Stop> withEveryStarGift(std::vector<Stop> stops) {
    // Counted on a new CandyTask rather than through g, because the list is built without needing
    // a running game.
    const std::size_t count = CandyTask().pub_star_gifts.size();
    for (std::size_t taken = 0; taken < count; ++taken) {
        const std::string number = std::to_string(taken + 1);
        // Pads to two digits, so that 3 becomes 03 and names sort in order. The subtraction is
        // unsigned and would wrap at three digits, so this holds for up to 99 gifts.
        const std::string name = "dialog_star_gift_" + std::string(2 - number.size(), '0') + number;
        stops.push_back(
            stop(name, {map(), takeStarGifts(static_cast<int>(taken)), click("button_star_gift")}));
    }
    return stops;
}

void loseLife(Journey&) {
    g->pub_magic->of_use_life_do();
}

// The field takes a point in time and not a duration, hence the current game time plus two hours.
void unlimitLives(Journey&) {
    g->pub_magic->life_free_second = static_cast<std::int64_t>(engine::clock::now() + 2 * kHour);
}

// Has to follow intro(), so that it applies to the level that playToTheEnd then plays.
void leaveOneMove(Journey&) {
    g->pub_moves_left = 1;
}

void playEveryPiece(Journey& game) {
    game.play(kEveryPiece, 30);
    game.run(kOpeningSeconds);
}

// Goes before the DialogBuyMagic step, so the booster is already named when that dialog is made.
void buyHammer(Journey&) {
    g->is_magic_buying = "hammer";
}

void armHammer(Journey& game) {
    game.tapBooster("hammer");
    game.run(kOpeningSeconds);
}

void takeVipGift(Journey&) {
    gifts::markTaken(gifts::kVipTaken);
}

void selectFirstGroup(Journey&) {
    g->pub_stage->of_refresh_group_selected_by_level(1);
}

void offerLogin(Journey& game) {
    game.map().of_facebook_dialog_login();
    game.run(kOpeningSeconds);
}

/// No level offers boosters there, so this offers some: free ones and one with a price.
void openOlderSelectPanel(Journey& game) {
    // Needs the map to be up, since the panel is opened on it. The offer and the count for cross
    // are both set before open(), so the panel finds them in place.
    g->of_start(g->pub_level - 1);
    g->pub_magic->of_set_level_config("[magic_select]hammer,cross,5move[magic_select]");
    g->pub_magic->of_get_magic("cross").pub_count_total_checked = 1;
    PanelSelect::open(&game.map(), kOnTop, nullptr);
    game.run(kOpeningSeconds);
}

void openOlderGoalPanel(Journey& game) {
    // The layer owns the panel, which takes the place of any it held before.
    game.layer().panel_target = std::make_unique<PanelTarget>(&game.layer());
    game.run(kOpeningSeconds);
}

// Each instance, such as dialog<DialogRate>, is a plain function of a Journey and so can stand in
// a row as a step.
template <class Dialog>
void dialog(Journey& game) {
    game.add(engine::make<Dialog>(), kOnTop);
    game.run(kOpeningSeconds);
}

template <class Window>
void window(Journey& game) {
    UiBaseWindow::CreateAndShow<Window>();
    game.run(kOpeningSeconds);
}

// Shows a scene of its own, so no map has to be entered first; what the screen needs to know is
// set by progress() or selectFirstGroup before it.
template <class Screen>
void screen(Journey& game) {
    game.show(Screen::createScene());
    game.run(kOpeningSeconds);
}

}  // namespace

// Built at the first call and shared by later ones. A name must be unique, because it becomes the
// name of the picture file, and its beginning matters, because the tour picks stops by prefix:
// "dialog_lottery" takes in three of them. Member functions such as &Journey::enterMap also serve
// as steps, since std::function calls them on the Journey it is given. The star gift stops come
// after all those listed here.
const std::vector<Stop>& stops() {
    static const std::vector<Stop> all = withEveryStarGift({
        stop("home", {}),
        stop("home_loading", {screen<LayerMenu>, wait(1)}),
        stop("home_quit", {pressBack}),

        stop("map_loading", {pressPlay, wait(0.2)}),
        stop("map_guide", {signIn, &Journey::enterMap}),
        stop("map_land_1", {map(6)}),
        stop("map_land_2", {map(38)}),
        stop("map_land_3", {map(63)}),
        stop("map_land_4", {map(88)}),
        stop("map_land_5", {map(110)}),
        stop("map_door", {map(24)}),
        stop("map_door_opening", {progress(26), signIn, pressPlay, wait(1.1)}),
        stop("map_end", {map(125)}),
        stop("map_locked", {map(), scrollTo(27)}),
        stop("map_rewards", {map(18), coins(12345), finishTask, hoursLater(2), loseLife, wait(5)}),
        stop("map_unlimited_lives", {map(12), unlimitLives, wait(5)}),

        stop("dialog_sign_in", {&Journey::enterMap}),
        stop("dialog_vip_bonus", {takeVipGift, &Journey::enterMap, click("button_get_it")}),
        stop("dialog_level_select", {map(14), tapLevel(14)}),
        stop("dialog_level_select_timed", {map(16), tapLevel(16)}),
        stop("dialog_daily_task", {map(), click("button_daily_task")}),
        stop("dialog_daily_task_done", {map(), finishTask, click("button_daily_task")}),
        stop("dialog_star_gift_due", {map(30), click("button_star_gift")}),
        stop("dialog_star_gift_none", {map(), takeStarGifts(17), click("button_star_gift")}),
        stop("dialog_lives", {map(), click("button_add_life")}),
        stop("dialog_coins", {map(), click("button_add_coin")}),
        stop("dialog_discount", {map(), dialog<DialogDiscount>}),
        stop("dialog_discount_boosters", {map(), week(3), dialog<DialogDiscount>}),
        stop("dialog_lottery", {map(), click("button_tiger")}),
        stop("dialog_lottery_free", {map(), hoursLater(2), click("button_tiger")}),
        stop("dialog_lottery_prize",
             {map(), hoursLater(2), click("button_tiger"), click("button_spin"), wait(10)}),
        stop("dialog_settings", {map(), click("button_setting")}),
        stop("dialog_help_1", {map(), click("button_help")}),
        stop("dialog_help_2", {map(), click("button_help"), click("button_next")}),
        stop("dialog_help_3", {map(), click("button_help"), click("button_next", 2)}),
        stop("dialog_help_4", {map(), click("button_help"), click("button_next", 3)}),
        stop("dialog_rating", {map(), dialog<DialogRate>}),
        stop("dialog_thanks", {map(), dialog<DialogThanks>}),
        stop("dialog_thanks_gift_box", {map(), dialog<DialogThanks>, click("button_get_it")}),
        stop("dialog_login", {map(12), offerLogin}),
        stop("dialog_pause", {level(14), pressBack}),
        stop("dialog_buy_booster", {level(14), buyHammer, dialog<DialogBuyMagic>}),
        stop("dialog_continue_moves", {level(14), dialog<DialogAskGoonMove>}),
        stop("dialog_continue_time", {level(16), dismissLesson, dialog<DialogAskGoonTime>}),
        stop("dialog_continue_video", {level(14), dialog<DialogAskGoonVedio>}),

        stop("window_about", {map(), click("btn_about")}),
        stop("window_feedback", {map(), window<UiFeedback>}),
        stop("window_gift_shop", {map(), click("button_shopping")}),
        stop("window_gift_vip", {map(), click("btn_gift_vip")}),
        stop("window_gift_cheap", {map(), click("btn_gift_cheap")}),
        stop("window_gift_boosters", {map(3), tapLevel(2)}),
        stop("window_gift_lives", {map(), window<UiGiftPlay>}),
        stop("window_gift_comeback", {map(), window<UiGiftResurgence>}),
        stop("window_gift_sale", {map(), window<UiGiftSale>}),
        stop("window_booster_shop", {map(), tapLevel(1), click("prop_shop")}),
        stop("window_booster_shop_buy",
             {map(), coins(500), tapLevel(1), click("prop_shop"), click("Button_12")}),
        stop("window_booster_shop_short",
             {map(), tapLevel(1), click("prop_shop"), click("Button_12")}),

        stop("level_intro", {intro(14), wait(1.5)}),
        stop("level_tutorial", {level(1)}),
        stop("level_picture_lesson", {level(16)}),
        stop("level_booster_lesson", {level(7)}),
        stop("level_armed_lesson", {level(7), armHammer}),
        stop("level_land_1", {level(14)}),
        stop("level_land_2", {level(40)}),
        stop("level_land_3", {level(65)}),
        stop("level_land_4", {level(90)}),
        stop("level_land_5", {level(115)}),
        stop("level_in_play", {level(125), play(3)}),
        stop("level_armed_booster", {level(14), armHammer}),
        stop("level_every_piece", {map(), playEveryPiece}),
        stop("level_won", {intro(1), playToTheEnd}),
        stop("level_lost", {intro(14), leaveOneMove, playToTheEnd}),

        stop("older_splash", {screen<LayerSplash>}),
        stop("older_group_map", {progress(38), screen<LayerF3Group>}),
        stop("older_groups", {progress(38), screen<LayerGroupA>}),
        stop("older_levels", {progress(11), selectFirstGroup, screen<LayerStageA>}),
        stop("older_select_panel", {map(14), openOlderSelectPanel}),
        stop("older_goal_panel", {level(14), openOlderGoalPanel}),
    });
    return all;
}
