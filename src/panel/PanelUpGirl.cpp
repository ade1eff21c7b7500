#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/skeleton/Skeleton.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"
#include "services/PUI.h"

using namespace engine;

namespace {

// The girl's animations have sounds of the same names. "daiji" is at ease, "zhaoji" anxious,
// "daxiao" a laugh, "yaotou" a shake of the head, "jingtan" amazement, "xingfen" a cheer,
// "shangxin" sadness and "haipa" fright. A name that ends in 2 is the loop that follows.

constexpr const char* kIdle = "daiji";
constexpr const char* kBlendedAnimations[] = {
    "daiji",    "daxiao",    "daxiao2", "haipa",    "haipa2", "haipa3", "jingtan",
    "shangxin", "shangxin2", "xingfen", "xingfen2", "yaotou", "zhaoji",
};
constexpr float kBlendSeconds = 0.1f;

constexpr int kBugZ = 9;
/// The bugs that have won leap to the bar's lower edge, each column's to a place of its own.
constexpr Vec2 kFirstPerch{200, -16};
constexpr float kPerchStep = 30;
constexpr float kLeapSeconds = 1;
constexpr float kLeapHeight = 10;

void PlaySound(const std::string& name) {
    Audio::GetInstance()->Play(name);
}

/// Queues an animation, whose sound plays when its turn comes.
void SetStartListener(Skeleton* skeleton, const std::string& animation, bool loop) {
    skeleton->addAnimation(animation, loop, [animation] { PlaySound(animation); });
}

}  // namespace

void PanelUp::of_init_girl() {
    Sprite* const stencil = Sprite::create("panel/panel_up_white.png");
    if (stencil) stencil->setAnchor({0, 0});
    ClippingNode* const window = PUI::of_place(ClippingNode::create(stencil), panel, 0, 0, 0);
    window->setContentSize(panel->contentSize());

    const auto [width, height] = panel->contentSize();
    girl = PUI::of_place(Skeleton::create("spine/js_640.json", "spine/js_640.atlas"), window,
                         width / 2, height - 258, 0);
    if (!girl) return;
    girl->setAnimation(kIdle, true);
    for (const char* from : kBlendedAnimations) {
        for (const char* to : kBlendedAnimations) girl->setMix(from, to, kBlendSeconds);
    }
}

void PanelUp::of_play_girl(std::vector<std::string> names) {
    if (!girl || layer_game->panel_game->ib_succ_reached || ib_girl_succ) return;
    of_play_girl_add_state_action(names);

    girl->setAnimation(names.front(), names.size() == 1);
    PlaySound(names.front());
    for (size_t i = 1; i < names.size(); ++i) {
        SetStartListener(girl, names[i], i + 1 == names.size());
    }
}

void PanelUp::of_play_girl_add_state_action(std::vector<std::string>& names) {
    const bool few_moves = g->pub_moves_total >= 1 && g->pub_moves_left <= kFewMoves;
    const bool few_seconds = g->pub_time_total >= 1 && g->pub_time_left <= kFewSeconds;
    if (few_moves || few_seconds) {
        names.insert(names.end(), {"zhaoji", "zhaoji2"});
    } else {
        names.emplace_back(kIdle);
    }
}

void PanelUp::of_play_girl_succ() {
    if (std::exchange(ib_girl_succ, true)) return;
    settle_girl_into("xingfen", "xingfen2", "xingfen2");
}

void PanelUp::of_play_girl_fail_general() {
    settle_girl_into("shangxin", "shangxin2", "shangxin2");
}

void PanelUp::of_play_fail_bug_up(const std::vector<CellPoint>& bugs) {
    for (const CellPoint bug : bugs) release_bug(bug);
    settle_girl_into("haipa", "haipa", "haipa2");
}

/// The level has ended, and she stays in the mood of `loop`.
void PanelUp::settle_girl_into(const std::string& opening, const std::string& sound,
                               const std::string& loop) {
    if (!girl) return;
    girl->setAnimation(opening, false);
    PlaySound(sound);
    SetStartListener(girl, loop, true);
}

void PanelUp::release_bug(CellPoint point) {
    const PanelGame& board = *layer_game->panel_game;
    Sprite* const piece = board.screen->is_valid(point) ? board.candy_at(point) : nullptr;
    if (!piece) return;
    const Vec2 feet = to_board(piece, SpriteCandy::kFeet);
    piece->setVisible(false);

    Skeleton* const bug = PUI::of_place(Skeleton::create("spine/mmc.json", "spine/mmc.atlas"),
                                        board.batch_effect, feet.x, feet.y, kBugZ);
    if (!bug) return;
    bug->setAnimation("tiao", true);
    bug->setScale(board.symbol_scale_x);
    const Vec2 perch = kFirstPerch + Vec2(kPerchStep * point.col, 0);
    bug->run(jumpTo(kLeapSeconds, to_board(panel, perch), kLeapHeight));
}
