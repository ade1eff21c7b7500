/*
 * Picks the gift dialog that the end of a level calls for, and reports the result with its level
 * number to the log and the analytics service. What it needs to know is read from the global `g`.
 */
#include "panel/CtrlGameEnd.h"

#include "dialog/UiGiftPlay.h"
#include "dialog/UiGiftProp.h"
#include "engine/base/Log.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "services/StatisticalUmeng.h"

namespace {

/// A win that is short of three stars brings a gift of boosters, from this level on.
constexpr int kFirstLevelWithGift = 5;

std::string logged_level() {
    std::string level = PF::tostring(g->pub_level);
    engine::log("%s", level.c_str());
    return level;
}

}  // namespace

void CtrlGameEnd::OnGameEnd() {
    if (g->pub_magic->pub_life == 0) UiBaseWindow::CreateAndShow<UiGiftPlay>();
}

void CtrlGameEnd::Win() {
    // At level 5 a win with two stars opens the gift, at level 4 it does not.
    if (g->pub_level >= kFirstLevelWithGift && g->pub_target->stars < CandyStagePoint::kMostStars) {
        UiBaseWindow::CreateAndShow<UiGiftProp>();
    }
    StatisticalUmeng::GetInstance()->finishLevel(logged_level().c_str());
}

void CtrlGameEnd::Fail() {
    engine::log("Test CtrlGameEnd::Fail 1");
    StatisticalUmeng::GetInstance()->failLevel(logged_level().c_str());
}
