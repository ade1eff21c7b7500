/*
 * Carries out one random event per call: act() tries a swap on the board during a spell of
 * concentration, otherwise runs a habit drawn by weight, and then lets the game run for a while.
 * Widgets serve only to find points, so a touch lands on whatever lies at that point when it
 * comes. The random choices are drawn from the Dice that the caller passes in.
 */
#include "monkey/Monkey.h"

#include <vector>

#include "engine/base/Clock.h"
#include "engine/ui/Widget.h"
#include "harness/GreedyPlayer.h"
#include "harness/LevelSession.h"
#include "harness/Playthrough.h"
#include "layer/LayerGame.h"
#include "panel/PanelGame.h"

using engine::Vec2;

namespace {

constexpr int kEventsPerSpell = 150;
constexpr int kLongestSpell = 200;

// A hidden node returns before its children are looked at, so nothing beneath it is offered.
// Middles that lie off the screen are left out.
void collectWidgets(const engine::Node& node, std::vector<Vec2>& middles) {
    if (!node.isVisible()) return;
    const auto* const widget = dynamic_cast<const engine::Widget*>(&node);
    if (widget && widget->isTouchable()) {
        const Vec2 middle = node.toWorld(node.contentSize().center());
        const engine::Rect screen{{}, engine::director().visibleSize()};
        if (screen.contains(middle)) middles.push_back(middle);
    }
    for (const engine::Node* child : node.children()) collectWidgets(*child, middles);
}

/// Those that a lesson points at, which are the only way out of it, or else a good swap.
std::vector<CellPoint> cellsToPlay(const PanelGame& view) {
    if (std::optional<Turn> lesson = lessonTurn(view)) return std::move(lesson->cells);
    // With no swap to choose, the empty Turn gives no cells, and swap() returns false.
    return GreedyPlayer().choose(*view.screen, *view.target).value_or(Turn{}).cells;
}

}  // namespace

void Monkey::act() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages add up to 100, the highest roll, which keeps the walk below inside the
    // table. A roll of 60 leaves 2 after tapWidget and -13 after tapAnywhere, which is then run; a
    // roll of 58 leaves 0 and stays with tapWidget.
    static constexpr Habit kHabits[] = {
        {58, &Monkey::tapWidget},         {15, &Monkey::tapAnywhere}, {12, &Monkey::drag},
        {4, &Monkey::pressWidgetAndWait}, {3, &Monkey::scroll},       {5, &Monkey::pressKey},
        {2, &Monkey::visitBackground},    {1, &Monkey::jumpClock},
    };

    if (dice_.oneIn(kEventsPerSpell)) concentration_ = dice_.between(1, kLongestSpell);
    if (concentration_ > 0) --concentration_;
    // Away from a board swap() returns false and the event becomes a habit, while the spell still
    // counts down.
    if (concentration_ == 0 || !swap()) {
        int roll = dice_.between(1, 100);
        const Habit* habit = kHabits;
        while ((roll -= habit->percent) > 0) ++habit;
        (this->*habit->act)();
    }
    wait();
}

void Monkey::tapWidget() {
    const Vec2 location = anyWidget();
    game_.tap(location);
    if (dice_.oneIn(8)) game_.tap(location);
}

/// Whatever happens meanwhile, the finger comes up on a screen that may have changed under it.
void Monkey::pressWidgetAndWait() {
    const Vec2 location = anyWidget();
    game_.press(location);
    if (dice_.oneIn(2)) pressKey();
    wait();
    game_.release(location);
}

void Monkey::scroll() {
    game_.wheel(anywhere(), static_cast<float>(dice_.between(-20, 20)));
}

void Monkey::pressKey() {
    game_.key(dice_.oneIn(4) ? engine::Key::Backspace : engine::Key::Back);
}

void Monkey::visitBackground() {
    game_.background();
    if (dice_.oneIn(2)) jumpClock();
    game_.foreground();
}

void Monkey::jumpClock() {
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    constexpr int kJumps[] = {601, 2 * kHour, kDay, kDay, 8 * kDay, 400 * kDay, -kHour, -3 * kDay};
    engine::clock::set(engine::clock::now() + dice_.pick(kJumps));
}

bool Monkey::swap() {
    const engine::Ref level = game_.find<LayerGame>();
    if (!level || !level->panel_game || !level->ib_playing) return false;
    const PanelGame& view = *level->panel_game;
    // The panel may go while the game runs, so each check asks for panel_game before it reads
    // view, a reference into that panel.
    game_.runUntil([&] { return !level->panel_game || !view.ib_locked; }, 3);
    if (!level->panel_game || view.ib_locked) return false;

    const std::vector<CellPoint> cells = cellsToPlay(view);
    if (cells.empty()) return false;
    game_.drag(locationOf(view, cells.front()), locationOf(view, cells.back()), 1);
    return true;
}

void Monkey::wait() {
    // Repeated entries are weights: half of these picks are no wait at all.
    constexpr double kWaits[] = {0, 0, 0, 0, 0.1, 0.1, 0.3, 0.8};
    game_.run(dice_.oneIn(100) ? 6 : dice_.pick(kWaits));
}

Vec2 Monkey::anywhere() {
    const engine::Size size = engine::director().visibleSize();
    const auto upTo = [this](float limit) {
        return static_cast<float>(dice_.between(0, static_cast<int>(limit)));
    };
    return {upTo(size.width), upTo(size.height)};
}

Vec2 Monkey::anyWidget() {
    std::vector<Vec2> middles;
    collectWidgets(game_.scene(), middles);
    return middles.empty() ? anywhere() : dice_.pick(middles);
}
