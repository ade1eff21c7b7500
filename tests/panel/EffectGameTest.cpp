/*
 * Plays the effects of EffectGame one at a time on a resting board and checks their pictures,
 * sounds and timing, and that nothing stays behind. The cases call the effects directly, without a
 * swap, then look at the children of the view's effect and particle batches. Counting the nodes of
 * the whole scene before and after shows whether an effect removed itself. Since cases in a loop
 * share one board, each effect must be over before the next begins, which is why they run on for
 * kLongestEffect. A few cases draw real frames and compare pixels or draw calls.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteSheets.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapLabel.h"
#include "panel/BoardTest.h"
#include "panel/EffectGame.h"
#include "panel/PanelUp.h"

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Names = std::vector<std::string>;

// These points belong to the board drawn in SetUp(): the lone piece of colour 0, the locked piece,
// the gap in the top row, which nothing refills, and a point outside its 4 × 5 cells.
constexpr CellPoint kPiece{2, 2};
constexpr CellPoint kLocked{1, 0};
constexpr CellPoint kEmpty{3, 4};
constexpr CellPoint kOffBoard{9, 9};
/// No effect that ends lasts longer.
constexpr double kLongestEffect = 3;

// Counts the root as well, so a node without children gives 1.
int countNodes(const Node* root) {
    int count = 1;
    for (const Node* child : root->children()) count += countNodes(child);
    return count;
}

// Assigns only the CellContent part of the cell; the rest keeps its defaults, apart from jelly,
// which is given separately.
CandyCell cellOf(const CellContent& content, int jelly = 0) {
    CandyCell cell;
    static_cast<CellContent&>(cell) = content;
    cell.jelly = jelly;
    return cell;
}

CandyCell stone(int hits, int type = StoneType::stone) {
    return cellOf({.symbol = SymbolKind::stone, .stone_type = type, .stone_hp = hits});
}

// Fills in a point, colours and two targets whatever the kind, so that one helper serves all the
// cases.
ToolNeeding effectOf(ToolDoingType doing) {
    ToolNeeding needing(doing);
    needing.p1 = kPiece;
    needing.color = needing.fish_color = 1;
    needing.same_aims = needing.points = {{0, 1}, {3, 3}};
    return needing;
}

// Each test starts from a settled board with an empty sound log. The accessors read the live
// scene, so their results change as frames run.
class Effects : public BoardTest {
protected:
    void SetUp() override {
        start(R"(.  . . . _
                 .  . 0 . .
                 .l . . . .
                 @  . . . .)");
    }

    EffectGame& effects() const { return *view().effect_game; }
    const std::vector<Node*>& overPieces() const { return view().batch_effect->children(); }
    // A wait whose condition already holds does nothing but move the time mark, which direct calls
    // to an effect would otherwise leave at some earlier event.
    void startStopwatch() {
        secondsUntil([] { return true; });
    }
    int nodes() { return countNodes(&scene()); }

    /// The bursts under way show these frames of the particle sheet, in this order.
    void expectBursts(const Names& frames) const {
        const std::vector<Node*>& bursts = view().particle_batch->children();
        // A wrong number ends the check here, before the loop could reach past the last burst.
        ASSERT_THAT(bursts, SizeIs(frames.size()));
        for (size_t i = 0; i < frames.size(); ++i) {
            const SpriteFrame& shown = static_cast<ParticleSystem*>(bursts[i])->settings().picture;
            EXPECT_EQ(shown.texture->file(), "tex/particle_tex.png");
            // Only the corner of the frame in the sheet is compared, which is enough to tell
            // frames of one texture apart.
            EXPECT_EQ(shown.rect.origin,
                      sheets::frame("particle_" + frames[i] + ".png")->rect.origin)
                << frames[i];
        }
    }

    /// What `play` shows is added to the scene, and later gone without a trace.
    void expectPassing(const std::function<void()>& play) {
        const int before = nodes();
        play();
        EXPECT_GT(nodes(), before);
        run(kLongestEffect);
        EXPECT_EQ(nodes(), before);
    }
};

TEST_F(Effects, EachLayerThatBreaksHasItsOwnShardsAndSound) {
    const CandyCell nothing = cellOf({});
    const CandyCell red = cellOf({.symbol = 0});
    const auto chocolate = [](int layers) {
        return cellOf({.symbol = SymbolKind::chocolate, .chocolate = layers});
    };
    const CandyCell boulder = cellOf({.symbol = SymbolKind::move_stone, .move_stone = 2});
    const CandyCell same = cellOf({.symbol = SymbolKind::colorless, .tool = ToolKind::same});
    const int pie = 10;
    // One row gives the cell before and after a hit and what should appear: particle bursts and
    // sounds in order, then how many nodes lie over the pieces and how many splashes lie in the
    // lower batch.
    const struct {
        const char* name;
        CandyCell before, after;
        Names bursts, sounds;
        size_t overPieces = 0;
        size_t splashes = 0;
    } cases[] = {
        {"thick jelly", cellOf({}, 2), cellOf({}, 1), {"jelly2_1", "jelly2_2"}, {"throw"}},
        {"last jelly", cellOf({.symbol = 0}, 1), nothing, {"jelly"}, {"throw"}, 0, 1},
        {"lock on jelly",
         cellOf({.symbol = 0, .lock = 1}, 1),
         cellOf({.symbol = 0}, 1),
         {"lock_a", "lock_b"},
         {"throw", "throw"}},
        {"all oil", cellOf({.symbol = 0, .oil = 2}), red, {"oil2"}, {"throw", "throw"}, 1},
        {"move stone", boulder, nothing, {"oil2"}, {"clear_stone"}, 1},
        {"top chocolate", chocolate(2), chocolate(1), {"chocolate2"}, {"clear_chocolate"}},
        {"last chocolate", chocolate(1), nothing, {}, {"clear_chocolate"}, 1},
        {"three layers of stone",
         stone(5),
         stone(2),
         {"stone5_1", "stone5_2", "stone4_1", "stone4_2", "stone3"},
         {"throw"}},
        {"last of a stone", stone(2), nothing, {"stone2", "stone1_1", "stone1_2"}, {"throw"}},
        {"oil stone", stone(1, StoneType::stone_oil), nothing, {}, {"throw"}, 1},
        {"slice of pie", stone(2, pie), stone(1, pie), {"stone_cake_pie"}, {"throw"}},
        {"pie tin", stone(1, pie), nothing, {"stone_cake_back"}, {"throw"}},
        {"coloured block", stone(2, 20), stone(1, 20), {}, {"throw"}},
        {"egg", cellOf({.symbol = 7, .tool = ToolKind::egg}), nothing, {}, {"clear_stone"}, 0, 1},
        {"fish", cellOf({.symbol = 0, .tool = ToolKind::fish}), nothing, {}, {}},
        {"same piece", same, nothing, {}, {}, 1},
        {"goods", cellOf({.symbol = SymbolKind::goods_13}), nothing, {}, {"clear_fruit"}},
    };
    // Every case has to come back to this count, which also means that the numbers of nodes in the
    // next case are its own.
    const int atRest = nodes();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        sounds.clear();
        // The cells are made up and need not match the board; the point says where the effect
        // plays. Layers that go at once each show their shards: a stone from 5 to 2 hits breaks
        // layers 5, 4 and 3 but sounds once.
        effects().of_play_effect_clearing(kPiece, each.before, each.after);
        expectBursts(each.bursts);
        EXPECT_THAT(sounds.played(), ElementsAreArray(each.sounds));
        EXPECT_THAT(overPieces(), SizeIs(each.overPieces));
        EXPECT_THAT(view().batch_effect_low->children(), SizeIs(each.splashes));
        run(kLongestEffect);
        EXPECT_EQ(nodes(), atRest);
    }
}

TEST_F(Effects, EachSpecialShowsAndSoundsItsBlast) {
    using enum ToolDoingType;
    // The turns are the rotations of the blasts in the order they are added: 90 for one along a
    // row, 0 for one along a column. A bomb with a line shows three blasts and sounds once. Kinds
    // with empty lists must show and play nothing through this call.
    const struct {
        ToolDoingType doing;
        std::vector<float> turns;
        Names sounds;
    } cases[] = {
        {line_row, {90}, {"tool_line"}},
        {line_col, {0}, {"tool_line"}},
        {line_line, {90, 0}, {"tool_line", "tool_line"}},
        {bomb, {0}, {"tool_bomb"}},
        {bomb_bomb, {0, 0}, {"tool_bomb"}},
        {bomb_line_row, {90, 90, 90}, {"tool_bomb_line"}},
        {bomb_line_col, {0, 0, 0}, {"tool_bomb_line"}},
        {same_bomb, {0, 0}, {"tool_same"}},
        {same_same, {}, {}},
        {wheel_line, {}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.doing));
        sounds.clear();
        ToolNeeding needing = effectOf(each.doing);
        effects().of_play_tool_needing(needing);
        std::vector<float> turns;
        for (const Node* blast : overPieces()) turns.push_back(blast->rotation());
        EXPECT_EQ(turns, each.turns);
        EXPECT_EQ(sounds.played(), each.sounds);
        run(kLongestEffect);
        EXPECT_THAT(overPieces(), IsEmpty());
    }
}

TEST_F(Effects, AllOthersClearThemselvesAwayInEveryColour) {
    // These six share one signature, row and column, so pointers to them can go through one loop.
    for (const auto play :
         {&EffectGame::of_play_click_star, &EffectGame::of_play_exp_stone,
          &EffectGame::of_play_movie_tool_create, &EffectGame::of_play_power_collect,
          &EffectGame::of_play_power_collect_same, &EffectGame::of_play_same_same_exp}) {
        expectPassing([&] { (effects().*play)(kPiece.row, kPiece.col); });
    }
    expectPassing([&] { effects().of_play_movie_box_exp(0, 0); });
    // Takes in -1 as well as the colours 0 to 7.
    for (int color = -1; color < 8; ++color) {
        SCOPED_TRACE(color);
        expectPassing([&] { effects().of_play_movie_line(-1, 0, EffectGame::kAlongRow, color); });
        expectPassing([&] { effects().of_play_movie_box_exp(0, 0, color); });
        expectPassing([&] { effects().of_play_score_adding(kPiece, 60, color); });
    }
}

TEST_F(Effects, SecondBlastOfABombAndLineComesLateAndAsItWasAskedFor) {
    ToolNeeding needing = effectOf(ToolDoingType::bomb_line_col);
    needing.phase = 2;
    startStopwatch();
    effects().of_play_tool_needing(needing);
    // The blast is still waiting at this point. Moving the point off the board shows that the
    // effect uses the place it was given at the call, not what the caller's object says later.
    needing.p1 = kOffBoard;

    EXPECT_NEAR(secondsUntilSound("tool_bomb_line"), 0.6, kFrame);
    ASSERT_THAT(overPieces(), SizeIs(3));
    // For a bomb and a column line at (2, 2) the three blasts stand in columns 1, 2 and 3.
    EXPECT_EQ(overPieces().front()->position(), view().of_get_pos(2, 1));
    EXPECT_EQ(overPieces().back()->position(), view().of_get_pos(2, 3));
}

TEST_F(Effects, FishOfEveryColourWaitAndThenSwimEachToItsTarget) {
    for (int color = 0; color < 8; ++color) {
        SCOPED_TRACE(color);
        ToolNeeding needing = effectOf(ToolDoingType::fish_line);
        needing.fish_color = color;
        effects().of_create_fish_active(needing);
        // Long enough for any passing effect to end, yet both fish must still be there, waiting
        // for their targets.
        run(kLongestEffect);
        ASSERT_THAT(needing.sprites, SizeIs(2));
        // The reference keeps the sprite alive after it has left the scene, so that its last
        // position can be read below.
        const Ref<Sprite> second = needing.sprites[1];
        EXPECT_EQ(second->position(), Vec2(500, 0));

        // Leaves the waiting time out, so that the 1.5 s cover the swim alone.
        startStopwatch();
        effects().of_play_tool_needing(needing);
        EXPECT_NEAR(secondsUntil([&] { return overPieces().empty(); }), 1.5, kFrame);
        EXPECT_LT(distance(second->position(), view().of_get_pos(needing.points[1])), 0.01f);
    }
}

TEST_F(Effects, PieBombFlashesTenTimesAsItCharges) {
    // Holding references keeps the nodes in memory. Otherwise a new spark could get the address of
    // one already gone and be taken for it, and the count would come out short.
    std::vector<Ref<Node>> seen;
    std::vector<double> times;
    const double start = elapsed();
    effects().of_play_power_collect(kPiece.row, kPiece.col);
    while (elapsed() < start + kLongestEffect) {
        step();
        for (Node* child : view().candy_at(kPiece)->children()) {
            const bool isSparks = dynamic_cast<ParticleSystem*>(child) != nullptr;
            // Each spark counts once, in the first frame that shows it.
            if (!isSparks || std::find(seen.begin(), seen.end(), child) != seen.end()) continue;
            seen.emplace_back(child);
            times.push_back(elapsed() - start);
        }
    }
    ASSERT_THAT(times, SizeIs(10));
    EXPECT_NEAR(times.front(), 0, kFrame);
    // Ten flashes have nine gaps between them, so 1.8 s makes 0.2 s each.
    EXPECT_NEAR(times.back(), 1.8, kFrame);
}

TEST_F(Effects, ScoreRisesOneCellAndCoinsAreTenAtMost) {
    // A score of 0 and a count of 0 coins show nothing, though the coin sound is still heard.
    effects().of_play_score_adding(kPiece, 0, 0);
    effects().of_play_add_coin(1, 0, 0, 0);
    EXPECT_THAT(overPieces(), IsEmpty());
    EXPECT_THAT(sounds.played(), ElementsAre("coin"));

    startStopwatch();
    effects().of_play_score_adding(kPiece, 1200, 3);
    // The score is added first and so is the first child. The reference lets its final height be
    // read once it is gone.
    const Ref<Label> score = dynamic_cast<Label*>(overPieces().at(0));
    EXPECT_EQ(score->text(), "1200");
    // The last number is how many coins are asked for; of 11 only ten appear.
    effects().of_play_add_coin(2, 0, 0, 11);
    EXPECT_THAT(spritesOf(view().batch_effect, "coin2.png"), SizeIs(10));

    EXPECT_NEAR(secondsUntil([&] { return overPieces().empty(); }), 1.5, kFrame);
    // It began at row 2 and ends at the height of row 3.
    EXPECT_NEAR(score->position().y, view().of_get_pos(3, 2).y, 0.01f);
}

TEST_F(Effects, ThatNeedAPieceDoNothingWithoutOne) {
    const int atRest = nodes();
    for (const CellPoint point : {kEmpty, kOffBoard}) {
        EXPECT_EQ(effects().of_play_touch_light_clipping(point.row, point.col), nullptr);
        effects().of_play_movie_tool_create(point.row, point.col);
        effects().of_play_exchange_without_do(kPiece, point);
    }
    // Here there is a piece, but a locked one gets no light either.
    EXPECT_EQ(effects().of_play_touch_light_clipping(kLocked.row, kLocked.col), nullptr);
    effects().of_play_movie_bomb_timer_exp(kEmpty.row, kEmpty.col);
    effects().of_play_chocolate_create(nullptr);
    EXPECT_EQ(nodes(), atRest);
    EXPECT_THAT(sounds.played(), IsEmpty());
}

TEST_F(Effects, TouchLightFallsOnThePieceAndNotOnItsCell) {
    const Vec2 middle = locationOf(kPiece);
    // 0.4 of a cell to the right and down is still inside the cell, but beside the picture of the
    // piece.
    const Vec2 corner = middle + Vec2(0.4f, -0.4f) * view().cell_width;
    // Both colours are read before the light is added, as the comparison needs the unlit state.
    const Color piece = pixel(middle);
    const Color ground = pixel(corner);
    effects().of_play_touch_light_clipping(kPiece.row, kPiece.col);
    EXPECT_GT(pixel(middle).g, piece.g);
    EXPECT_EQ(pixel(corner), ground);
}

TEST_F(Effects, ShakeStaysNearAndEndsWhereItBegan) {
    Node* const node = add(Node::create());
    float furthest = 0;
    startStopwatch();
    node->run(EffectGame::create_shake(0.5f, 10, 2));
    const double seconds = secondsUntil([&] {
        // The condition doubles as a probe: it is asked as the frames go by and keeps the largest
        // swing to the side.
        furthest = std::max(furthest, std::abs(node->position().x));
        return node->actions().empty();
    });
    EXPECT_NEAR(seconds, 0.5, kFrame);
    // Accepts a swing from 4 to 15, as its exact size is left open.
    EXPECT_NEAR(furthest, 9.5f, 5.5f);
    EXPECT_LT(distance(node->position(), {}), 0.01f);
}

TEST_F(Effects, AnyNumberOfSplashesAndShardsTakeADrawCallEach) {
    draw();  // The first frame finds out which pictures are blank.
    const int atRest = draw().drawCalls;
    // Each point gets a splash and two kinds of shard, yet the whole lot may add only two draw
    // calls: one for the splashes and one for the shards, whose frames share a texture.
    for (const auto [row, col] : board().points()) {
        effects().of_play_movie_box_exp(row, col, col);
        effects().of_play_exp_pub1(row, col, "particle_lock_a.png", "particle_jelly.png");
    }
    // Short enough that the effects are still on the screen when the calls are counted.
    run(0.1);
    EXPECT_EQ(draw().drawCalls, atRest + 2);
}

TEST_F(Effects, EveryMoodOfTheGirlHasALookOfItsOwn) {
    std::vector<std::vector<Color>> looks;
    for (const char* name :
         {"daiji", "zhaoji", "zhaoji2", "daxiao", "daxiao2", "yaotou", "jingtan", "xingfen",
          "xingfen2", "shangxin", "shangxin2", "haipa", "haipa2", "haipa3"}) {
        ASSERT_TRUE(layer().panel_up->girl->setAnimation(name, false)) << name;
        // Gives each animation the same time to move away from its first pose before the picture
        // is taken.
        run(0.35);
        Image topBar = capture();
        // Keeps the first sixth of the pixels, the top of the picture where the girl is, so that
        // the board below has no part in the comparison.
        topBar.pixels.resize(topBar.width * topBar.height / 6);
        // Compares with the looks collected so far; the new one is added only afterwards, or it
        // would always find itself.
        EXPECT_EQ(std::ranges::count(looks, topBar.pixels), 0) << name;
        looks.push_back(std::move(topBar.pixels));
    }
}

}  // namespace
