/*
 * Builds small scenes, draws them and checks the pixels, along with the draw calls, quads and
 * uploads that a frame costs. The fixture's world is ten columns wide: helpers lay coloured blocks
 * over whole columns, and a row of pixels is read back as a string with a letter for each column.
 * An expected string can thus be worked out by hand from the extent and order of the blocks. A
 * test may change a node between two reads, as each read shows the tree as it then stands.
 */
#include <gtest/gtest.h>

#include "engine/platform/Gpu.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/ShapeNode.h"
#include "harness/Session.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

// Stretches the sprite over the area, placing it by its centre to suit the default anchor.
// Smoothing goes off to keep the edges of columns hard. That setting belongs to the texture, so it
// affects every sprite sharing it.
Sprite* placed(Sprite* sprite, const Rect& area) {
    sprite->setPosition(area.center());
    sprite->setContentSize(area.size);
    sprite->texture()->setSmooth(false);
    return sprite;
}

Sprite* block(Color color, const Rect& area) {
    return placed(spriteOf(Image::filled(1, 1, color)), area);
}

/// A strip as high as the world, over the columns from `first` up to `end`.
Rect columns(int first, int end) {
    return {first * 10, 0, (end - first) * 10, 100};
}

ClippingNode* clipTo(const Rect& area, Node* content, bool inverted = false) {
    ShapeNode* const shape = ShapeNode::create();
    shape->fillRect(area);
    ClippingNode* const clip = ClippingNode::create(shape);
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
}

/// A world of 100 x 100, stretched over a view of another shape.
class Drawing : public testing::Test {
protected:
    // The body runs once `session` is built. In its view of 200 x 300, a world unit is 2 pixels
    // wide and 3 high.
    Drawing() { director().setDesignResolution({100, 100}); }

    /// The ten columns of the world at height `y`, a letter for each: "." is black.
    std::string row(float y = 50) {
        const std::pair<Color, char> letters[] = {
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kBlack, '.'}};
        // A colour that matches no letter stays "?", so an unexpected blend can't pass for black.
        std::string text(10, '?');
        for (int column = 0; column < 10; ++column) {
            const Color seen = session.pixel({column * 10 + 5, y});
            for (const auto& [color, letter] : letters) {
                if (testing::Value(seen, LooksLike(color))) text[column] = letter;
            }
        }
        return text;
    }

    Session session{{.size = {200, 300}}};
};

// The parent's lower left corner is the world's origin, so its children's columns are the world's
// too. Column 3 stays red as the green child is behind its parent. The blue child's z of 50 counts
// only among its siblings, so the later green block still covers it in column 0.
TEST_F(Drawing, GoesByZThenArrivalWithNegativeZBehindTheParent) {
    session.add(block(kWhite, columns(6, 8)), 1);
    Sprite* const parent = session.add(block(kRed, columns(0, 4)));
    parent->addChild(block(kGreen, columns(3, 7)), -1);
    parent->addChild(block(kBlue, columns(0, 2)), 50);
    session.add(block(kGreen, columns(0, 1)));
    EXPECT_EQ(row(), "gbrrggww..");

    parent->setZOrder(1);
    EXPECT_EQ(row(), "bbrrgggw..");
    parent->setVisible(false);
    EXPECT_EQ(row(), "g.....ww..");
}

TEST_F(Drawing, ShowsAPictureUprightAndTurnsItClockwise) {
    Sprite* const sprite =
        session.add(placed(spriteOf({2, 2, {kRed, kGreen, kBlue, kWhite}}), {30, 30, 40, 40}));
    EXPECT_EQ(row(60), "...rrgg...");
    EXPECT_EQ(row(40), "...bbww...");

    sprite->setRotation(90);
    EXPECT_EQ(row(60), "...bbrr...");

    sprite->setRotation(0);
    // The position (50, 50) now holds the lower left corner. The negative scale mirrors the
    // picture leftwards, over x from 10 to 50, and the half scale leaves y from 50 to 70, so y =
    // 75 is empty.
    sprite->setAnchor({0, 0});
    sprite->setScale(-1, 0.5f);
    EXPECT_EQ(row(65), ".ggrr.....");
    EXPECT_EQ(row(75), "..........");
}

TEST_F(Drawing, BlendsByAlphaTintAndInheritedOpacity) {
    const auto shown = [&] { return session.pixel({50, 50}); };
    session.add(ColorLayer::create({0, 0, 200}));
    Node* const parent = session.add(Node::create());
    Sprite* const sprite = block({255, 255, 0, 128}, columns(0, 10));
    parent->addChild(sprite);
    EXPECT_THAT(shown(), LooksLike(Color{128, 128, 100}));

    // The parent's tint removes the green, and its opacity brings alpha to about 0.5 * 0.5 = 0.25.
    // That gives 255 * 0.25 = 64 red over 200 * 0.75 = 150 blue.
    parent->setColor(kRed);
    parent->setOpacity(128);
    EXPECT_THAT(shown(), LooksLike(Color{64, 0, 150}));

    sprite->setBlend(Blend::Additive);
    EXPECT_THAT(shown(), LooksLike(Color{64, 0, 200}));
}

// At x = 50 smoothing mixes both pixels evenly. Weighted by alpha, the clear one adds no colour
// and half the red remains. Mixing unweighted colours first would give about (64, 64, 0).
TEST_F(Drawing, TheColourOfClearPixelsDoesNotBleedIntoEdges) {
    session.add(placed(spriteOf({2, 1, {kRed, kGreen.withAlpha(0)}}), columns(0, 10)))
        ->texture()
        ->setSmooth(true);
    EXPECT_THAT(session.pixel({50, 50}), LooksLike(Color{127, 0, 0}));
}

// A small picture's mipmaps are made by the engine, a large one's by the driver. Clear pixels
// darken none of those that they are averaged with.
TEST_F(Drawing, AShrunkenPictureIsAveragedRatherThanSampled) {
    for (const int side : {200, 400}) {
        SCOPED_TRACE(side);
        Image stripes = Image::filled(side, side, kBlack);
        // Both sides divide by 4, so the white pixels line up in every fourth column and the
        // average is 255 / 4 = 64.
        for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = kWhite;
        Image halfClear = Image::filled(side, side, kRed);
        for (std::size_t i = 1; i < halfClear.pixels.size(); i += 2) {
            halfClear.pixels[i] = kGreen.withAlpha(0);
        }
        const std::pair<Image, Color> cases[] = {{stripes, {64, 64, 64}}, {halfClear, {127, 0, 0}}};
        for (const auto& [picture, seen] : cases) {
            Sprite* const sprite = session.add(placed(spriteOf(picture), {30, 30, 25, 25}));
            sprite->texture()->setSmooth(true);
            EXPECT_THAT(session.pixel({40, 40}), LooksLike(seen));
            sprite->removeFromParent();
        }
    }
}

TEST_F(Drawing, NestedClipsShowWhatAllAllowAndLeaveNoTrace) {
    ClippingNode* const outer = clipTo(columns(1, 6), block(kGreen, columns(0, 10)));
    outer->addChild(clipTo(columns(4, 8), block(kRed, columns(0, 10))));
    // Drawn after the inner clip, this shows that the outer area applies again: only column 5 is
    // left of it.
    outer->addChild(block(kWhite, columns(5, 10)));
    session.add(outer);
    session.add(clipTo(columns(8, 9), block(kBlue, columns(0, 10))));
    session.add(block(kRed, columns(9, 10)));
    EXPECT_EQ(row(), ".gggrw..br");
}

TEST_F(Drawing, AnInvertedClipCutsHolesAlsoInsideAnother) {
    ClippingNode* const holed = clipTo(columns(3, 5), block(kRed, columns(0, 10)), true);
    // The rectangles overlap in column 4, which must stay a hole although it is covered twice.
    static_cast<ShapeNode*>(holed->stencil())->fillRect(columns(4, 6));
    session.add(holed);
    EXPECT_EQ(row(), "rrr...rrrr");

    // The holed clip moves here from the scene, so columns 0 and 1 go black. Blue is its sibling,
    // cut by the new clip but not by the hole.
    session.add(clipTo(columns(2, 8), holed))->addChild(block(kBlue, columns(7, 10)));
    EXPECT_EQ(row(), "..r...rb..");
}

TEST_F(Drawing, AnAlphaThresholdClipsToTheOpaquePartOfAStencil) {
    const Image fading{4, 1, {kWhite, kWhite.withAlpha(180), kWhite.withAlpha(120), kClear}};
    ClippingNode* const clip =
        session.add(ClippingNode::create(placed(spriteOf(fading), columns(0, 8))));
    clip->addChild(block(kRed, columns(-1, 10)));
    clip->setPosition(10, 0);
    EXPECT_EQ(row(), ".rrrrrrrr.");
    // 0.6 is an alpha of 153, so 180 passes and 120 does not, which leaves columns 1 to 4.
    clip->setAlphaThreshold(0.6f);
    EXPECT_EQ(row(), ".rrrr.....");
}

TEST_F(Drawing, BoundsClipChildrenAndNest) {
    Sprite* const outer = session.add(block(kGreen, {20, 20, 50, 50}));
    Sprite* const inner = block(kBlue, {30, 0, 50, 100});
    outer->addChild(inner);
    // Reaches from x = -50 to 60 in the world, of which the inner block's bounds leave only column
    // 5.
    inner->addChild(block(kRed, columns(-10, 1)));
    outer->setClipsToBounds(true);
    inner->setClipsToBounds(true);
    session.add(block(kWhite, columns(9, 10)));
    EXPECT_EQ(row(), "..gggrb..w");
    EXPECT_EQ(row(75), ".........w");
}

TEST_F(Drawing, FillsPolygonsAndUncoversAProgressBarFromTheLeft) {
    session.add(ShapeNode::create())->fillPolygon({{0, 50}, {100, 50}, {50, 100}}, kGreen);
    EXPECT_EQ(row(80), "...gggg...");

    const Sprite* const picture = placed(spriteOf({2, 1, {kRed, kBlue}}), {});
    // The scaled bar is 100 wide. At 70 percent the colours still meet at x = 50, because the
    // picture is uncovered and not squeezed, which would move that edge to 35.
    ProgressBar* const bar = session.add(make<ProgressBar>(picture->frame()));
    bar->setPosition(50, 10);
    bar->setScale(50, 20);
    bar->setPercent(70);
    EXPECT_EQ(row(10), "rrrrrbb...");
    bar->setPercent(250);
    EXPECT_EQ(row(10), "rrrrrbbbbb");
}

TEST_F(Drawing, SpritesOfOneTextureShareACallAndThoseOffScreenAreSkipped) {
    const SpriteFrame frame = block(kRed, {})->frame();
    // The sprites at -1 and 100 only touch the edges of the view, so the 100 from 0 to 99 count.
    // Alternating blends do not split the call.
    for (int x = -50; x < 150; ++x) {
        Sprite* const sprite = session.add(placed(Sprite::createWithFrame(frame), {x, 0, 1, 1}));
        if (x % 2 == 0) sprite->setBlend(Blend::Additive);
    }
    EXPECT_EQ(session.draw().drawCalls, 1);
    EXPECT_EQ(session.draw().quads, 100);
}

TEST_F(Drawing, ThingsSideBySideShareCallsAndKeepTheirOwnLayering) {
    struct Shelf : Node {
        // Declares that the children do not overlap. The renderer may then group quads of
        // different children into one call, but must keep the order within each child.
        void drawWithChildren(Renderer& renderer, const DrawState& state) override {
            renderer.drawSideBySide(children().size(),
                                    [&](std::size_t i) { children()[i]->render(renderer, state); });
        }
    };
    const SpriteFrame frames[] = {block(kRed, {})->frame(), block(kBlue, {})->frame()};
    Node* const shelf = session.add(make<Shelf>());
    for (int place = 0; place < 10; ++place) {
        Node* const pile = Node::create();
        shelf->addChild(pile);
        // Place 0 has blue over red, place 1 red over blue, and so on. Plain tree order would make
        // 11 runs of one texture from these 20 sprites, so at most 4 calls requires grouping
        // across piles.
        for (const int layer : {place, place + 1}) {
            pile->addChild(
                placed(Sprite::createWithFrame(frames[layer % 2]), {10 * place, 0, 10, 20}));
        }
    }
    EXPECT_EQ(row(10), "brbrbrbrbr");
    EXPECT_LE(session.draw().drawCalls, 4);
}

/// Changes rows of a picture that it shares with others, as a text paints its glyphs, while the
/// frame draws, and then draws the picture over its own columns.
struct RowPainter : Node {
    struct Change {
        int top;
        int height;
        Color color;
    };

    RowPainter(std::shared_ptr<Image> pixels, Texture* page, int column)
        : pixels(std::move(pixels)), page(page), column(column) {}

    void draw(Renderer& renderer, const DrawState& state) override {
        if (change) {
            std::fill_n(&pixels->at(0, change->top), change->height * pixels->width, change->color);
            page->repainted(change->top, change->height);
            // Used up here, so that later frames draw the page without painting it again.
            change.reset();
        }
        const Size size = page->size();
        renderer.drawPicture(*page, {{}, size}, Rect(columns(column, column + 1)), state.transform,
                             kWhite);
    }

    std::shared_ptr<Image> pixels;
    Texture* page;
    int column;
    std::optional<Change> change;
};

TEST_F(Drawing, RowsChangedWhileAFrameDrawsGoToTheCardOnceBeforeAnyDrawsFromThem) {
    constexpr int kWidth = 10;
    const auto pixels = std::make_shared<Image>(Image::filled(kWidth, 100, kBlack));
    Texture* const page = Texture::create(std::shared_ptr<const Image>(pixels));
    page->setSmooth(false);
    RowPainter* painters[3];
    for (int i = 0; i < 3; ++i) {
        painters[i] = session.add(make<RowPainter>(pixels, page, 2 * i));
        // Another texture between them, which ends each run of the page.
        session.add(block(kWhite, columns(2 * i + 1, 2 * i + 2)));
    }
    EXPECT_EQ(session.draw().patches, 0) << "uploaded whole";

    using Change = RowPainter::Change;
    struct Case {
        std::vector<Change> changes;
        int rows;
    };
    // The second case has adjoining changes, rows 10 to 13 and 14 to 19. In the third, one lies
    // inside another and one adjoins it, so rows 20 to 28 must go up once, as 9 rows and not 11.
    const Case cases[] = {
        {{{10, 4, kRed}}, 4},
        {{{10, 4, kGreen}, {14, 6, kBlue}}, 10},
        {{{20, 8, kRed}, {22, 2, kBlue}, {28, 1, kGreen}}, 9},
    };
    for (const auto& [changes, rows] : cases) {
        for (std::size_t i = 0; i < changes.size(); ++i) painters[i]->change = changes[i];
        const Gpu::Patches before = Gpu::current()->patches();
        const Image frame = session.capture();
        EXPECT_EQ(Gpu::current()->patches().count - before.count, 1) << rows;
        EXPECT_EQ(Gpu::current()->patches().bytes - before.bytes,
                  std::size_t(rows) * kWidth * sizeof(Color))
            << rows;

        // In that frame, every painter shows the rows as the whole frame left them, the first
        // one included.
        for (const RowPainter* painter : painters) {
            for (const Change& change : changes) {
                const int row = change.top + change.height - 1;
                const int x = (painter->column * 10 + 5) * frame.width / 100;
                // A picture row is three pixels high in this view, and adding 1 hits its middle:
                // row 13 is read at y = 40.
                const int y = row * frame.height / 100 + 1;
                EXPECT_THAT(frame.at(x, y), LooksLike(pixels->at(0, row))) << painter->column;
            }
        }
    }
    EXPECT_EQ(session.draw().patches, 0);
}

TEST_F(Drawing, MoreQuadsThanOneCallTakesAreAllDrawn) {
    ShapeNode* const shapes = session.add(ShapeNode::create());
    // These squares stay in the corner and come first, so the red block shows only if the quads
    // beyond the first call are drawn too.
    for (int i = 0; i < 20000; ++i) shapes->fillRect({0, 0, 1, 1});
    shapes->fillRect(columns(5, 10), kRed);
    EXPECT_THAT(session.pixel({75, 50}), LooksLike(kRed));
}

}  // namespace

TEST(Textures, ALargePictureIsLetGoWhileItsSceneIsCoveredUnlessItIsKept) {
    Session session;
    int paintings = 0;
    // The function that paints is run again when a picture is needed after being let go, so
    // `paintings` counts repeats as well as first paintings.
    const auto addPicture = [&](const std::string& name) {
        Texture* const texture = Texture::cached(name, {512, 512}, [&] {
            ++paintings;
            return Image::filled(512, 512, kRed);
        });
        session.add(Sprite::createWithFrame({texture, {0, 0, 512, 512}}));
        return texture;
    };
    addPicture("kept")->keepLoaded();
    addPicture("idle");
    Texture* const keptAWhile = addPicture("kept a while");
    keptAWhile->keepLoaded();
    session.draw();
    session.draw();
    EXPECT_EQ(paintings, 3);

    // Only "kept" now stays loaded while the other scene covers this one. Showing the scene again
    // repaints the other two, and 3 + 2 gives 5.
    keptAWhile->keepLoaded(false);
    director().pushScene(Scene::create());
    session.step();
    session.draw();
    director().popScene();
    session.step();
    EXPECT_EQ(session.pixel({10, 10}), kRed);
    EXPECT_EQ(paintings, 5);
}
