/*
 * Shows the level's goals as slots on the bar and flies collected pictures from the board to them.
 * Slot i belongs to goal i of the target's list, and this pairing holds throughout. The model
 * counts a piece before its picture takes off, whereas the slot's number drops only when the
 * flight ends and its callback calls of_refresh_target. Each slot therefore keeps a count of its
 * own, which may lag behind the goal's progress.
 */
#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"
#include "panel/SureNodes.h"

using namespace engine;

namespace {

constexpr std::string_view kScoreGoal = "target_score.png";
constexpr std::string_view kJellyGoal = "target_jelly.png";
/// Its piece covers 2 x 2 cells.
constexpr std::string_view kBlockGoal = "target_stone_20.png";

constexpr float kPictureX = 85;
constexpr float kCounterX = 137;
constexpr float kFirstSlotFromTop = 58;
constexpr float kSlotHeight = 35;

/// A collected picture swells on its cell, flies, and bounces in its slot.
constexpr float kSwellSeconds = 0.3f;
constexpr float kBounceSeconds = 0.4f;

bool is_goods(std::string_view picture) {
    return picture == "target_s12.png" || picture == "target_s13.png";
}

// This comes to 0.35 seconds plus 0.03 for each cell width of distance: 500 units with cells 50
// wide take (0.6 + 0.7) * 0.5 = 0.65 seconds. A width of zero is not divided by and gives a fixed
// 0.85.
float flight_seconds(float length, float cell_width) {
    const float by_length = cell_width > 0 ? length * 0.06f / cell_width : 1;
    return (by_length + 0.7f) * 0.5f;
}

}  // namespace

void PanelUp::of_init_target() {
    float y = target_frame->contentSize().height - kFirstSlotFromTop;
    for (const CandyTargetSingle& goal : target->target_list) {
        // The reference is good only for this pass, since the next emplace_back may move the
        // slots.
        CandyTargetSingleUI& slot = target_slots.emplace_back();
        slot.picture = sure::frame(target_frame, {kPictureX, y}, goal.image, 0);
        slot.picture->setScale(goal.image == kJellyGoal ? 0.2f : 0.25f);
        slot.check = sure::frame(target_frame, {kCounterX, y}, "target_back_right.png", 4);
        slot.check->setScale(0.5f);
        slot.check->setVisible(false);
        slot.label =
            sure::number(target_frame, {kCounterX, y}, goal.image == kScoreGoal ? 0.4f : 0.6f, 3);
        y -= kSlotHeight;
    }
    // The slots exist by now, so this call can fill in their first numbers and check marks.
    of_refresh_target(true, "");
}

bool PanelUp::has_slot_for_each_goal() const {
    // Callers use one index for both lists, so they do nothing at all when the lengths differ.
    return target_slots.size() == target->target_list.size();
}

void PanelUp::of_refresh_target(bool counted, const std::string& name) {
    if (!has_slot_for_each_goal()) return;

    for (size_t i = 0; i < target_slots.size(); ++i) {
        CandyTargetSingleUI& slot = target_slots[i];
        const CandyTargetSingle& goal = target->target_list[i];
        if (goal.image == kScoreGoal) {
            // A score goal shows the score to reach and never counts down, so it needs no arrival
            // and is refreshed on every call.
            slot.label->setText(PF::tostring(goal.target));
        } else if (counted) {
            count_goal(slot, goal, name);
        } else {
            continue;
        }
        // The check goes by the model's progress and not by the number in the slot, so it can
        // appear while the last pictures are still in the air.
        show_goal_met(slot, goal.progress >= goal.target);
    }
}

void PanelUp::count_goal(CandyTargetSingleUI& slot, const CandyTargetSingle& goal,
                         const std::string& arrived) {
    if (slot.shown == CandyTargetSingleUI::kNotShownYet) {
        // Progress is read only for the first number; after that each arrival takes off one. If
        // three pieces of a goal of 20 are collected at once, progress is 3 straight away, but the
        // slot shows 19, 18 and 17 as the pictures land.
        slot.shown = static_cast<int>(goal.target - goal.progress);
    } else if (goal.image == arrived) {
        --slot.shown;
        Audio::GetInstance()->Play("target_collect");
    }
    slot.label->setText(PF::tostring(slot.shown));
}

void PanelUp::show_goal_met(CandyTargetSingleUI& slot, bool met) {
    // The check's visibility is the memory of the last state, so it must be tested before it is
    // set. Otherwise a goal already met would sparkle on every refresh.
    if (met && !slot.check->isVisible()) sparkle_at(slot.picture);
    slot.check->setVisible(met);
    slot.label->setVisible(!met);
}

std::vector<std::string> PanelUp::of_play_target_add(const std::vector<std::string>& names, int row,
                                                     int col) {
    std::vector<std::string> sent;
    if (!has_slot_for_each_goal()) return sent;

    const Vec2 start = layer_game->panel_game->of_get_pos(row, col);
    for (const std::string& name : names) {
        for (size_t i = 0; i < target_slots.size(); ++i) {
            // The piece is already counted, so the one that completes a goal still flies.
            const CandyTargetSingle& goal = target->target_list[i];
            // With a goal of 10, a picture still flies at progress 10 but not at 11.
            if (goal.image != name || goal.progress > goal.target) continue;
            fly_to_slot(name, start, target_slots[i]);
            sent.push_back(name);
            // A name goes to one slot at most, though a name listed twice sends two pictures.
            break;
        }
    }
    return sent;
}

void PanelUp::fly_to_slot(const std::string& name, Vec2 start, const CandyTargetSingleUI& slot) {
    const PanelGame& board = *layer_game->panel_game;
    Sprite* const picture = sure::frame(board.batch_effect, start, name, 0);
    picture->setScale(board.symbol_scale_x, board.symbol_scale_y);
    if (name == kBlockGoal) {
        picture->setPosition(start + Vec2(board.cell_height, board.cell_width) / 2);
        picture->setScale(2 * board.symbol_scale_x, 2 * board.symbol_scale_y);
    }

    const Vec2 end = to_board(target_frame, slot.picture->position());
    const float seconds = flight_seconds(distance(start, end), board.cell_width);
    // The random height spreads out pictures that leave the same cell together.
    const Vec2 swerve(-100, (PF::rand_float() - 0.5f) * 400);
    // This sequence moves the picture while the one below scales it. Both are built from the same
    // three durations, so a change to a step here needs the same change there. The slot counts on
    // landing, before the bounce, and the name is copied because the caller's string may be gone
    // by then.
    picture->run(sequence(delay(kSwellSeconds), show(),
                          bezierTo(seconds, start + swerve, end + Vec2(150, 80), end),
                          call([this, name] { of_refresh_target(true, name); }),
                          delay(kBounceSeconds), removeSelf()));

    // The picture flies in the board's space but must end as large as the one in the slot, which
    // is in the bar's. With scales of 1.5 for the bar and 2 for the board, 0.25 in the slot
    // becomes 0.1875 here.
    const float end_scale = slot.picture->scale() * g->pub_scale_w640 / g->pub_scale_w480;
    picture->run(sequence(
        scaleTo(kSwellSeconds / 2, 1.3f * board.symbol_scale_x),
        scaleTo(kSwellSeconds / 2, board.symbol_scale_x), scaleTo(seconds, end_scale),
        scaleTo(kBounceSeconds / 2, 1.2f * end_scale), scaleTo(kBounceSeconds / 2, end_scale)));

    if (is_goods(name)) Audio::GetInstance()->Play("clear_fruit");
}
