/*
 * Shows the level's passing words and its snow. Words come in two kinds: movies from a layout,
 * placed on the layer in screen coordinates, and pictures hung on node_word, placed in that node's
 * scaled units. The pictures end their run by removing themselves, so callers keep no pointer to
 * them. They need node_word, which is null once the level is torn down.
 */
#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr int kWordMovieZ = 9;
constexpr int kSnowZ = 99;
// Both ends count, so snow falls on 25 levels, chosen by level number and not by group.
constexpr int kFirstWinterLevel = 101;
constexpr int kLastWinterLevel = 125;
constexpr const char* kSnowFiles[] = {
    "particle/particle_xiaxue01.plist",
    "particle/particle_xiaxue02.plist",
    "particle/particle_xiaxue03.plist",
};

/// A point of the word layer: in the middle of the screen's width, at its height over `divisor`.
Vec2 word_position(float divisor) {
    // Dividing by the scale undoes that of node_word: a width of 720 at scale 1.5 gives 720 / 2 /
    // 1.5 = 240, which lands on 360 on the screen.
    return {g->pub_visible_size.width / 2 / g->pub_scale_w480,
            g->pub_visible_size.height / divisor / g->pub_scale_h800};
}

}  // namespace

void LayerGame::play_word_movie(std::string_view file, const std::string& sound) {
    const Vec2 middle = g->pub_visible_size.center();
    PUI::of_create_movie_by_csb_once(this, file, middle.x, middle.y, kWordMovieZ,
                                     g->pub_scale_w640);
    Audio::GetInstance()->Play(sound);
}

void LayerGame::of_play_msg_word() {
    constexpr void (LayerGame::*kPraises[])() = {
        &LayerGame::of_play_msg_good,
        &LayerGame::of_play_msg_perfect,
        &LayerGame::of_play_msg_amaze,
    };
    // The draw is bounded by the table's size, so a praise added to the table joins the draw
    // without another change.
    const auto praise = kPraises[PF::rand_long(std::ssize(kPraises))];
    (this->*praise)();
}

void LayerGame::of_play_msg_good() {
    play_word_movie("csb_ui_dialog/effect_word_excited.csb", "excited");
}

void LayerGame::of_play_msg_perfect() {
    play_word_movie("csb_ui_dialog/effect_word_incredible.csb", "petfect");
}

void LayerGame::of_play_msg_amaze() {
    play_word_movie("csb_ui_dialog/effect_word_amaze.csb", "amazeing");
}

void LayerGame::of_play_msg_excellend() {
    play_word_movie("csb_ui_dialog/effect_word_sweet.csb", "sweet");
}

void LayerGame::of_play_msg_no_match() {
    play_word_movie("csb_ui_dialog/effect_word_nomorematch.csb", "shuffle");
}

void LayerGame::of_play_msg_bonus_time() {
    const Vec2 middle = g->pub_visible_size.center() / g->pub_scale_w480;
    // One full screen width. The banner starts that far left of the middle and leaves as far to
    // the right, in 0.5 + 1.5 + 0.3 = 2.3 seconds.
    const Vec2 across(g->pub_visible_size.width / g->pub_scale_w480, 0);
    Sprite* const banner =
        sure::picture(node_word, middle - across, "csb_ui_pic/word_bounstime.png", 0);
    banner->setScale(0.9f);
    banner->run(
        sequence(moveTo(0.5f, middle), delay(1.5f), moveTo(0.3f, middle + across), removeSelf()));
    Audio::GetInstance()->Play("bonus_time");
}

void LayerGame::of_play_msg_pub_combo(const std::string& frame) {
    Sprite* const word = sure::frame(node_word, word_position(1.8f), frame, 0);
    word->setScale(0.1f);
    // Overshoots to 1.1 before settling at 1. These steps take 2.4 seconds and the rise 2.5, so
    // the word has faded out before it stops and is removed.
    TimedAction* const pop = sequence(scaleTo(0.3f, 1.1f), scaleTo(0.1f, 1), fadeOut(2));
    word->run(sequence(together(pop, moveBy(2.5f, {0, 100})), removeSelf()));
}

void LayerGame::of_play_msg_pub_in_out(const std::string& frame) {
    Sprite* const word = sure::frame(node_word, word_position(2), frame, 0);
    word->setScale(0.2f);
    // A smaller divisor lies higher: from a half to two thirds of the height, fading over the same
    // half second.
    TimedAction* const leave = together(moveTo(0.5f, word_position(1.5f)), fadeOut(0.5f));
    word->run(sequence(scaleTo(0.2f, 1), delay(1.5f), leave, removeSelf()));
}

void LayerGame::of_play_snow() {
    if (g->pub_level < kFirstWinterLevel || g->pub_level > kLastWinterLevel) return;

    const auto [width, height] = g->pub_visible_size;
    for (const char* file : kSnowFiles) {
        Node* const snow =
            PUI::of_place(ParticleSystem::create(file), this, width * 0.25f, height, kSnowZ);
        // A file that yields no node is passed over, and the remaining ones are still tried.
        if (snow) snow->setScale(g->pub_scale_w640);
    }
}
