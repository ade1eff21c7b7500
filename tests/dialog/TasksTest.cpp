#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogStarGift.h"
#include "dialog/DialogThanks.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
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

/// Checks that the row of goods lies on the dialog's page with these amounts, from left to right,
/// each amount tall enough to read and clear of every picture and every other amount.
void expectRow(DialogStage& game, const Goods& goods) {
    constexpr float kReadableHeight = 22;  // Pixels of a digit's cell on the screen.
    std::vector<std::string> shown, expected;
    std::vector<engine::Rect> amounts, pictures;
    for (engine::Node* item : game.find("panel_pub1")->children()) {
        if (item->contentSize().width == 0) continue;
        EXPECT_GT(item->toWorld({0, 0}).x, 45);
        EXPECT_LT(item->toWorld({item->contentSize().width, 0}).x, 435);
        if (const auto* amount = dynamic_cast<engine::Label*>(item)) {
            shown.push_back(amount->text());
            amounts.push_back(boxOf(item));
            EXPECT_GE(amounts.back().size.height, kReadableHeight) << amount->text();
        } else if (dynamic_cast<engine::Sprite*>(item)) {
            pictures.push_back(boxOf(item));
        }
    }
    for (const long amount : goods) {
        if (amount > 0) expected.push_back("\u00d7" + std::to_string(amount));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(pictures.size(), expected.size());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        for (const engine::Rect& picture : pictures) {
            EXPECT_FALSE(meet(amounts[i], picture)) << shown[i] << " over a picture";
        }
        for (std::size_t j = i + 1; j < amounts.size(); ++j) {
            EXPECT_FALSE(meet(amounts[i], amounts[j])) << shown[i] << " and " << shown[j];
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
