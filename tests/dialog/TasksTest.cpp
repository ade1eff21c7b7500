#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogStarGift.h"
#include "dialog/DialogThanks.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapLabel.h"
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

/// Checks that the row of goods lies on the dialog's page with these amounts, from left to right:
/// each one a "×" just left of the amount in the common digits, tall enough to read and clear of
/// every picture and every other amount.
void expectRow(DialogStage& game, const Goods& goods) {
    // Pixels on the screen: a 40-unit cell of the common digits at 0.6, on a page shown at 0.6.
    constexpr float kReadableHeight = 14;
    constexpr float kSignGap = 3;
    std::vector<const engine::BitmapLabel*> numbers;
    std::vector<const engine::Label*> signs;
    std::vector<engine::Rect> pictures;
    std::vector<float> picture_xs;
    for (engine::Node* item : game.find("panel_pub1")->children()) {
        if (item->contentSize().width == 0) continue;
        EXPECT_GT(item->toWorld({0, 0}).x, 45);
        EXPECT_LT(item->toWorld({item->contentSize().width, 0}).x, 435);
        if (const auto* number = dynamic_cast<engine::BitmapLabel*>(item)) {
            numbers.push_back(number);
        } else if (const auto* sign = dynamic_cast<engine::Label*>(item)) {
            signs.push_back(sign);
        } else if (dynamic_cast<engine::Sprite*>(item)) {
            pictures.push_back(boxOf(item));
            picture_xs.push_back(item->position().x);
        }
    }

    // Each amount is the number in the common digits and the sign that goes with it.
    const std::vector<Place> places = placesOf(goods);
    ASSERT_EQ(numbers.size(), places.size());
    ASSERT_EQ(signs.size(), places.size());
    struct Amount {
        std::string text;
        engine::Rect sign, number;
    };
    std::vector<Amount> amounts;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const engine::BitmapLabel& number = *numbers[index];
        amounts.push_back(
            {signs[index]->text() + number.text(), boxOf(signs[index]), boxOf(&number)});
        EXPECT_EQ(number.position(), engine::Vec2(places[index].amount, 274));
        EXPECT_EQ(number.anchor(), engine::Vec2(places[index].across, 0.5f));
        EXPECT_FLOAT_EQ(number.scaleX(), 0.6f);
        EXPECT_EQ(number.zOrder(), 6);
        EXPECT_GE(amounts.back().number.size.height, kReadableHeight) << number.text();
    }

    std::vector<std::string> shown, expected;
    std::vector<float> expected_xs;
    for (const Amount& amount : amounts) shown.push_back(amount.text);
    for (const long amount : goods) {
        if (amount > 0) expected.push_back("\u00d7" + std::to_string(amount));
    }
    for (const Place& place : places) expected_xs.push_back(place.picture);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(picture_xs, expected_xs);

    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const Amount& amount = amounts[i];
        EXPECT_NEAR(amount.sign.maxX(), amount.number.minX(), kSignGap) << amount.text;
        EXPECT_NEAR(amount.sign.center().y, amount.number.center().y, kSignGap) << amount.text;
        for (const engine::Rect& picture : pictures) {
            EXPECT_FALSE(meet(amount.number, picture)) << amount.text << " over a picture";
            EXPECT_FALSE(meet(amount.sign, picture)) << amount.text << "'s sign over a picture";
        }
        for (std::size_t j = i + 1; j < amounts.size(); ++j) {
            const Amount& next = amounts[j];
            for (const engine::Rect& one : {amount.sign, amount.number}) {
                for (const engine::Rect& other : {next.sign, next.number}) {
                    EXPECT_FALSE(meet(one, other)) << amount.text << " and " << next.text;
                }
            }
        }
    }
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
    for (size_t index = 0; index < gifts.size(); ++index) {
        const CandyTaskStarGiftOne& gift = gifts[index];
        SCOPED_TRACE(gift.pub_stars);
        const Goods goods{
            gift.pub_coins, 0, gift.pub_hammer, gift.pub_exchange, gift.pub_reset, gift.pub_cross,
            gift.pub_same};
        setStars(gift.pub_stars - 1);
        game.open<DialogStarGift>();
        EXPECT_EQ(game.textOf("label_target"), std::to_string(gift.pub_stars));
        EXPECT_EQ(game.textOf("label_real"), std::to_string(gift.pub_stars - 1));
        EXPECT_FALSE(game.shows("button_get_it"));
        expectRow(game, goods);
        game.choose("button_close");

        setStars(gift.pub_stars);
        const Goods before = savedGoods();
        game.open<DialogStarGift>();
        game.tapNamed("button_get_it");
        game.choose("button_get_it");
        EXPECT_EQ(gainedSince(before), goods);
        EXPECT_TRUE(savedTask().pub_star_gifts[index].ib_have_award);
        EXPECT_EQ(game.sounds.played(), (DialogStage::Sounds{"award", "button_clicked"}));
    }

    const Goods before = savedGoods();
    game.open<DialogStarGift>();
    EXPECT_TRUE(game.shows("node_all_taken"));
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
