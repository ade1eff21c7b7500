/*
 * Builds the top bar and keeps its numbers and stars up to date. The constructor lays out the
 * nodes and then calls of_refresh_base, which copies the score from the level's target, and the
 * moves and time from the manager, to the labels. Stars stand along the bar according to their
 * thresholds, and each lights when the score passes its threshold between two refreshes. The
 * sparks of the win bonus start at the bar but live among the board's effects, so points are
 * converted between the two spaces on the way.
 */
#include "panel/PanelUp.h"

#include <algorithm>

#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/BoardSprites.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"

using namespace engine;

namespace {

/// The bar is drawn for a screen of this width.
constexpr Size kBarSize{640, 196};
constexpr float kNumberScale = 0.5f;
constexpr int kSparkZ = 8;

// Ties a star's sprite on the bar to the score that lights it. The member pointers let one loop
// place all the stars and another light them.
struct Star {
    Sprite* PanelUp::*sprite;
    long CandyTarget::*threshold;
    const char* grey_picture;
    const char* lit_picture;
    /// Where it stays on a level without a score for three stars.
    Vec2 unranked_position;
};

constexpr Star kStars[] = {
    {&PanelUp::star1,
     &CandyTarget::target_score_star1,
     "pic/ui_core_star_grey_1.png",
     "pic/ui_core_star_1.png",
     {75, 0}},
    {&PanelUp::star2,
     &CandyTarget::target_score_star2,
     "pic/ui_core_star_grey_2.png",
     "pic/ui_core_star_2.png",
     {105, 0}},
    {&PanelUp::star3,
     &CandyTarget::target_score_star3,
     "pic/ui_core_star_3_grey.png",
     "pic/ui_core_star_3.png",
     {135, 20}},
};

/// The star bar ends at this multiple of the score for three stars.
constexpr double kStarBarReach = 1.1;

/// The speed of the win bonus's sparks, in board units a second.
constexpr float kBonusSparkSpeed = 480;

}  // namespace

// The layer's board view must exist by now, because the target is taken from it. The refresh has
// to follow of_init, since it writes to labels that are created there.
PanelUp::PanelUp(LayerGame* layer) : layer_game(layer), target(layer->panel_game->target) {
    of_init();
    of_refresh_base();
}

void PanelUp::of_init() {
    const auto [screen_width, screen_height] = g->pub_visible_size;
    const float bar_height = kBarSize.height * g->pub_scale_w640;
    const std::string& land = layer_game->is_group_png;
    panel = sure::fitted(layer_game, {0, screen_height - bar_height, screen_width, bar_height},
                         "panel/panel_up" + land, 0);
    menu = PUI::of_place(Menu::create(), panel, 0, 0, 0);
    of_init_girl();

    const auto [width, height] = panel->contentSize();
    sure::picture(panel, {width / 2, -16}, "panel/panel_up_bar" + land, 0);
    // Both frames must exist before the calls below, which attach the numbers and the goal slots
    // to them.
    target_frame = sure::frame(panel, {551, height - 133}, "up_target_frame.png", 3);
    label_frame = sure::frame(panel, {90, height - 109}, "up_label_frame.png", 3);
    add_numbers();
    of_init_progress();
    of_init_target();
}

void PanelUp::add_numbers() {
    label_level =
        sure::number(label_frame, {116, 139}, kNumberScale, 3, PF::tostring(g->pub_level));
    label_score = sure::number(label_frame, {110, 104}, kNumberScale, 3);
    label_moves = sure::number(label_frame, {118, 38}, kNumberScale, 1);
    // Moves and time share one place in the frame. Both labels are made and refreshed whatever the
    // level counts, and visibility alone decides which is seen.
    label_time = sure::number(label_frame, {118, 38}, kNumberScale, 1);

    const bool counts_moves = g->pub_moves_total > 0;
    sure::frame(label_frame, {63, 38}, counts_moves ? "label_move.png" : "label_time.png", 3);
    label_moves->setVisible(counts_moves);
    label_time->setVisible(!counts_moves);
    // The resting scale is read before any pulse has run. Read during a pulse, it would be a
    // passing value, and the label would settle at the wrong size.
    moves_scale_x = label_moves->scaleX();
    moves_scale_y = label_moves->scaleY();
}

void PanelUp::of_init_progress() {
    star_bar = sure::picture(panel, {320, -45}, "pic/ui_core_star_load_d.png", 1);
    star_progress =
        PUI::of_place(ProgressBar::create("pic/ui_core_star_load_u.png"), star_bar, 4.8f, 9.9f, 1);
    if (star_progress) star_progress->setAnchor({0, 0});

    // The third comes first, so that where stars crowd the next one to win is in front.
    for (auto star = std::rbegin(kStars); star != std::rend(kStars); ++star) {
        this->*star->sprite =
            sure::picture(star_bar, star->unranked_position, star->grey_picture, 3);
    }
    // Without a score for three stars there is nothing to measure against. The stars keep their
    // fixed places, and of_refresh_base skips refresh_stars, which would divide by that score.
    if (target->target_score_star3 <= 0) return;

    // With 10000 for three stars the full bar stands for 11000, so the third star is at 10000 /
    // 11000 * 640, about x 582, and a star at 5000 is at about 291. The double keeps the division
    // below from being a whole-number one.
    const double full_score = std::trunc(kStarBarReach * target->target_score_star3);
    for (const Star& star : kStars) {
        const double x = (*target).*star.threshold / full_score * kBarSize.width;
        (this->*star.sprite)->setPosition({x, 13});
        sure::frame(star_bar, {x, 15}, "up_progress3.png", 2);
    }
}

void PanelUp::of_refresh_base() {
    label_score->setText(PF::tostring(target->score));
    label_moves->setText(PF::tostring(g->pub_moves_left));
    label_time->setText(PF::time_string(g->pub_time_left));
    if (target->target_score_star3 >= 1) refresh_stars();
}

void PanelUp::refresh_stars() {
    const long score = target->score;
    const double share = static_cast<double>(score) / target->target_score_star3;
    // Half of the three-star score fills 1 + 90 * 0.5 = 46 percent and the full score 91, close to
    // the third star's mark at 10/11 of the bar. The cap of 100 is reached at 1.1 times that
    // score.
    const auto percent = static_cast<float>(star_percent_base + star_percent_span * share);
    if (star_progress) star_progress->setPercent(std::min(percent, star_percent_top));

    for (const Star& star : kStars) {
        const long threshold = (*target).*star.threshold;
        // A star lights only on the refresh in which the score reaches its threshold. A jump from
        // 900 to 2100 lights the stars at 1000 and 2000 together, and the next refresh leaves both
        // alone.
        if (last_score >= threshold || score < threshold) continue;
        (this->*star.sprite)->setPicture(star.lit_picture);
        sparkle_at(this->*star.sprite);
    }
    // This has to wait until the loop is done, because each star is compared with the score of the
    // previous refresh.
    last_score = score;
}

void PanelUp::add_sparkle(Node* parent, Vec2 point) {
    board_sprites::add_particles(parent, "particle/particle_target_ok.plist", point, kSparkZ);
}

void PanelUp::sparkle_at(const Node* node) {
    // A node's position is in its parent's space, so the parent does the conversion to world
    // space, and the panel then turns the result into a point of its own.
    of_play_par_star(panel->toLocal(node->parent()->toWorld(node->position())));
}

/// A point of some node's space, in that of the board's effects.
Vec2 PanelUp::to_board(const Node* space, Vec2 point) const {
    return layer_game->panel_game->batch_effect->toLocal(space->toWorld(point));
}

void PanelUp::of_play_moves_left_alert() {
    // An alert may come while the last pulse is still running. Stopping that one, and aiming at
    // the saved scale rather than the current one, keeps the label from growing with each alert.
    label_moves->stopAllActions();
    label_moves->run(sequence(scaleTo(0.3f, 2 * moves_scale_x, 2 * moves_scale_y),
                              scaleTo(0.3f, moves_scale_x, moves_scale_y)));
    of_play_girl_dangerous();
    Audio::GetInstance()->Play("warn_move");
}

float PanelUp::of_play_moves_left_arrow(int row, int col) {
    const PanelGame& board = *layer_game->panel_game;
    const Vec2 start = to_board(label_frame, label_moves->position() - Vec2(0, 20));
    const Vec2 cell = board.of_get_pos(row, col);
    // The speed is constant, so farther cells are reached later: 240 units take half a second. The
    // caller gets this time back and can plan what follows the landing.
    const float seconds = distance(start, cell) / kBonusSparkSpeed;

    Node* const spark = sure::or_blank<Node>(
        board_sprites::add_particles(board.batch_effect, "particle/play_particle_fly_01.plist",
                                     start, kSparkZ),
        board.batch_effect);
    spark->setScale(0.5f);
    // The spark first drifts left and down, then comes to the cell from the upper right. The
    // lambda copies the row, column and cell because this method has returned long before the
    // spark lands.
    spark->run(sequence(bezierTo(seconds, start + Vec2(-100, -30), cell + Vec2(150, 80), cell),
                        call([=, this] { of_moves_left_do(row, col, cell); }), removeSelf()));
    return seconds;
}

void PanelUp::of_moves_left_do(int row, int col, Vec2 center) {
    PanelGame& board = *layer_game->panel_game;
    // The symbol is read on arrival, not at launch, so the score shown takes the style of the
    // piece that is there now. A cell outside the board gives style 0 and is not looked up.
    const int style = board.screen->is_valid(row, col) ? board.screen->cells[row][col].symbol : 0;
    of_play_par_star(panel->toLocal(board.batch_effect->toWorld(center)));
    board.of_init_symbol_single(row, col);
    board.effect_game->of_play_score_adding({row, col}, target->score_per_move_left, style);
    board.effect_game->of_play_movie_tool_create(row, col);
    Audio::GetInstance()->Play("create");
}

Label* PanelUp::of_create_up_number(std::string_view kind, Node* parent, float x, float y, int z,
                                    const std::string& text) {
    struct Digits {
        std::string_view kind;
        const char* file;
        Size cell;
        float kerning = 0;
    };
    static constexpr Digits kDigits[] = {
        {"target", "pic_number/up_mumber_target.png", {27, 32}, -5},
        {"level", "pic_number/up_number_level.png", {18, 19}},
        {"time", "pic_number/up_number_time.png", {14, 17}},
        {"", "pic_number/up_number_score.png", {11, 15}},
    };
    // The search stops short of the last entry, so a kind that matches none of the others yields
    // that entry, the score's digits. "level" gives the 18 x 19 strip, while an unlisted kind such
    // as "moves" gives the 11 x 15 one.
    const Digits& digits = *std::ranges::find(kDigits, std::end(kDigits) - 1, kind, &Digits::kind);

    BitmapLabel* const label = BitmapLabel::createFromStrip(digits.file, digits.cell);
    // Null here means that the strip could not be made into a label, and callers have to expect
    // it.
    if (!label) return nullptr;
    label->setKerning(digits.kerning);
    label->setText(text);
    return PUI::of_place(label, parent, x, y, z);
}

void PanelUp::onPause() {
    layer_game->do_pause();
}
