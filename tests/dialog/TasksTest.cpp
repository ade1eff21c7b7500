#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogStarGift.h"
#include "dialog/DialogThanks.h"
#include "engine/base/Ref.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Widget.h"
#include "support/SavedGoods.h"

namespace {

CandyTask& taskWithoutGoals() {
    CandyTask& task = *g->pub_task;
    task.today_target_succ = task.today_target_play = 0;
    task.today_target_use_magic = task.today_target_3star = 0;
    return task;
}

CandyTask savedTask() {
    CandyTask task;
    task.of_load();
    return task;
}

/// The text of a label, or "" when it is hidden.
std::string shownText(DialogStage& game, const std::string& label) {
    return game.shows(label) ? game.textOf(label) : "";
}

void setStars(int stars) {
    g->pub_stage->pub_points.front().pub_stars = stars;
}

engine::Rect boxOf(const engine::Node* node) {
    return node->toWorldTransform().bounds({{}, node->contentSize()});
}

bool meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.intersection(b);
    return both.size.width > 0 && both.size.height > 0;
}

/// Where the row puts each good shown: its picture's x and its amount's x and anchor across, in the
/// page's units. The coins come first and the boosters follow, each step taken only for a good
/// that is shown.
struct Place {
    float picture;
    float amount;
    float across;
};

std::vector<Place> placesOf(const Goods& goods) {
    constexpr std::size_t kFirstBooster = 2;
    std::vector<Place> places;
    float x = 500;
    if (goods[0] > 0) places.push_back({x, x + 10, 0});
    for (std::size_t index = kFirstBooster; index < goods.size(); ++index) {
        if (goods[index] <= 0) continue;
        x += index == kFirstBooster ? 120 : 100;
        places.push_back({x, x + 20, 0.5f});
    }
    return places;
}

/// Where the page's point (500, 290), the start of every row, and a point further along it, lie on
/// the screen.
std::pair<engine::Vec2, engine::Vec2> rowOnScreen(DialogStage& game) {
    const engine::Node* const page = game.find("panel_pub1");
    return {page->toWorld({500, 290}), page->toWorld({1020, 290})};
}

/// Checks the row of goods that the dialog adds to its page, from left to right: each picture
/// standing by its middle at its place on the line y 290, each amount in the common digits where
/// and as the row puts it, nothing else beside them, and all of it on the page and the amounts
/// tall enough to read and clear of one another.
void expectRow(DialogStage& game, const Goods& goods) {
    // Pixels on the screen: a 40-unit cell of the common digits at 0.6, on a page shown at 0.6.
    constexpr float kReadableHeight = 14;
    std::vector<const engine::BitmapLabel*> numbers;
    std::vector<const engine::Sprite*> pictures;
    for (engine::Node* item : game.find("panel_pub1")->children()) {
        if (item->contentSize().width == 0) continue;
        EXPECT_GT(item->toWorld({0, 0}).x, 45);
        EXPECT_LT(item->toWorld({item->contentSize().width, 0}).x, 435);
        if (const auto* number = dynamic_cast<engine::BitmapLabel*>(item)) {
            numbers.push_back(number);
        } else if (const auto* picture = dynamic_cast<engine::Sprite*>(item)) {
            pictures.push_back(picture);
        } else {
            ADD_FAILURE() << "something beside the goods";
        }
    }

    const std::vector<Place> places = placesOf(goods);
    ASSERT_EQ(numbers.size(), places.size());
    ASSERT_EQ(pictures.size(), places.size());
    std::vector<std::string> shown, expected;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const engine::Sprite& picture = *pictures[index];
        EXPECT_EQ(picture.position(), engine::Vec2(places[index].picture, 290));
        EXPECT_EQ(picture.anchor(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(picture.zOrder(), 3);

        const engine::BitmapLabel& number = *numbers[index];
        shown.push_back(number.text());
        EXPECT_EQ(number.position(), engine::Vec2(places[index].amount, 274));
        EXPECT_EQ(number.anchor(), engine::Vec2(places[index].across, 0.5f));
        EXPECT_FLOAT_EQ(number.scaleX(), 0.6f);
        EXPECT_EQ(number.zOrder(), 6);
        EXPECT_GE(boxOf(&number).size.height, kReadableHeight) << number.text();
        for (std::size_t next = index + 1; next < places.size(); ++next) {
            EXPECT_FALSE(meet(boxOf(&number), boxOf(numbers[next])))
                << number.text() << " and " << numbers[next]->text();
        }
    }
    for (const long amount : goods) {
        if (amount > 0) expected.push_back(std::to_string(amount));
    }
    EXPECT_EQ(shown, expected);
}

void noteChanges(const engine::Node& built, const engine::Node& shown,
                 std::vector<std::string>& changes) {
    const std::string& name = built.name();
    if (shown.isVisible() != built.isVisible()) {
        changes.push_back(name + (shown.isVisible() ? " shown" : " hidden"));
    }
    const auto* const builtLabel = dynamic_cast<const engine::Label*>(&built);
    const auto* const shownLabel = dynamic_cast<const engine::Label*>(&shown);
    if (builtLabel && shownLabel && shownLabel->text() != builtLabel->text()) {
        changes.push_back(name + " says " + shownLabel->text());
    }
    const auto* const builtWidget = dynamic_cast<const engine::Widget*>(&built);
    const auto* const shownWidget = dynamic_cast<const engine::Widget*>(&shown);
    if (builtWidget && shownWidget && shownWidget->isEnabled() != builtWidget->isEnabled()) {
        changes.push_back(name + (shownWidget->isEnabled() ? " enabled" : " disabled"));
    }
    if (shown.children().size() < built.children().size()) {
        changes.push_back(name + " lost pieces");
        return;
    }
    for (std::size_t index = 0; index < built.children().size(); ++index) {
        noteChanges(*built.children()[index], *shown.children()[index], changes);
    }
}

/// What the opened dialog changed in its layout as built: nodes shown or hidden, texts, buttons
/// turned on or off. Pieces added after the built ones, such as the row of goods, are left out.
std::vector<std::string> changesFromBuilt(DialogPub* dialog) {
    const engine::Ref<engine::Node> built =
        engine::loadLayout("csb_ui_dialog/dialog_login_stargiftbag.csb");
    if (!built) return {"no layout"};
    std::vector<std::string> changes;
    noteChanges(*built, *dialog->children().front(), changes);
    return changes;
}

}  // namespace

TEST(DailyTask, ShowsTheLastKindThatHasAGoalAndNoRewardBeforeItIsMet) {
    DialogStage game;
    CandyTask& task = taskWithoutGoals();
    task.today_real_succ = 6;
    task.today_real_play = 9;
    task.today_real_3star = 4;
    const std::tuple<int&, int, std::string, std::string> kinds[] = {
        {task.today_target_succ, 7, "0", "6/7"},
        {task.today_target_play, 10, "1", "9/10"},
        {task.today_target_use_magic, 1, "2", "/"},
        {task.today_target_3star, 5, "3", "4/"},
    };
    for (const auto& [goal, amount, kind, numbers] : kinds) {
        goal = amount;
        game.open<DialogDailyTask>();
        for (const std::string each : {"0", "1", "2", "3"}) {
            EXPECT_EQ(game.shows("task_type" + each), each == kind);
        }
        EXPECT_EQ(
            shownText(game, "label_real_" + kind) + "/" + shownText(game, "label_target_" + kind),
            numbers);
        EXPECT_FALSE(game.shows("button_get_it"));
        game.choose("button_close");
    }
}

TEST(DailyTask, PaysWhatItShowsOnce) {
    DialogStage game;
    CandyTask& task = taskWithoutGoals();
    task.today_target_succ = task.today_real_succ = 7;
    const Goods before = savedGoods();

    expectShown(game.open<DialogDailyTask>(), {10});
    game.tapNamed("button_get_it");
    game.choose("button_get_it");
    EXPECT_EQ(gainedSince(before), Goods{10});
    EXPECT_TRUE(savedTask().today_have_award);
    EXPECT_EQ(game.sounds.played(), DialogStage::Sounds{"award"});
    EXPECT_EQ(game.reports, DialogStage::Reports{DialogStage::kLeft});

    game.open<DialogDailyTask>();
    EXPECT_FALSE(game.shows("button_get_it"));
}

TEST(StarGifts, EachInTurnWaitsForItsStarsAndGrantsWhatItShows) {
    DialogStage game({.framesPerSecond = 20});
    const auto gifts = g->pub_task->pub_star_gifts;
    std::optional<std::pair<engine::Vec2, engine::Vec2>> firstRow;
    for (size_t index = 0; index < gifts.size(); ++index) {
        const CandyTaskStarGiftOne& gift = gifts[index];
        SCOPED_TRACE(gift.pub_stars);
        const Goods goods{
            gift.pub_coins, 0, gift.pub_hammer, gift.pub_exchange, gift.pub_reset, gift.pub_cross,
            gift.pub_same};
        const std::string target = std::to_string(gift.pub_stars);
        setStars(gift.pub_stars - 1);
        // The page changes only in the two numbers and, while stars are short, the get-it button.
        EXPECT_EQ(changesFromBuilt(game.open<DialogStarGift>()),
                  (std::vector<std::string>{"label_target says " + target,
                                            "label_real says " + std::to_string(gift.pub_stars - 1),
                                            "button_get_it hidden", "button_get_it disabled"}));
        expectRow(game, goods);
        // However short or long, a row starts at the same place, in the same size.
        if (!firstRow) firstRow = rowOnScreen(game);
        EXPECT_EQ(rowOnScreen(game), *firstRow);
        game.choose("button_close");

        setStars(gift.pub_stars);
        const Goods before = savedGoods();
        EXPECT_EQ(
            changesFromBuilt(game.open<DialogStarGift>()),
            (std::vector<std::string>{"label_target says " + target, "label_real says " + target}));
        game.tapNamed("button_get_it");
        game.choose("button_get_it");
        EXPECT_EQ(gainedSince(before), goods);
        EXPECT_TRUE(savedTask().pub_star_gifts[index].ib_have_award);
        EXPECT_EQ(game.sounds.played(), (DialogStage::Sounds{"award", "button_clicked"}));
    }

    // With every gift taken, the page is the layout as built, and get-it only closes.
    const Goods before = savedGoods();
    EXPECT_EQ(changesFromBuilt(game.open<DialogStarGift>()), std::vector<std::string>{});
    EXPECT_TRUE(game.shows("button_get_it"));
    game.choose("button_get_it");
    EXPECT_EQ(gainedSince(before), Goods{});
    EXPECT_TRUE(game.isBare());
}

TEST(Thanks, GivesOneOfEachBoosterAndLeavesAfterItsShow) {
    DialogStage game;
    const Goods before = savedGoods(), present{0, 0, 1, 1, 1, 1, 1};
    auto* const thanks = engine::make<DialogThanks>();
    thanks->pub_listener = &game;
    game.screen->addChild(thanks);
    game.run(0.7);
    expectShown(thanks, present);

    game.tapNamed("button_get_it");
    EXPECT_EQ(gainedSince(before), present);
    game.run(3.8);
    EXPECT_TRUE(game.find<engine::Skeleton>() && game.shows("sprite_dialog_back"));
    game.run(0.2);
    EXPECT_TRUE(game.isBare());
    EXPECT_EQ(game.reports, (DialogStage::Reports{{nullptr, DialogAction::thanks_getit}}));
}
