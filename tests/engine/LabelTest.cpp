/*
 * Checks labels by drawing them and measuring the pixels, and for TrueType labels also by their
 * layout. The tests place labels in a scene, capture it, and find the box around the pixels of a
 * colour or around everything bright. Others compare two captures that must be equal although
 * their glyphs reached the shared page in a different order or number of steps. For those the
 * scene and the asset caches are cleared in between, so that the second picture starts from
 * nothing. The last test covers decoding UTF-8 alone.
 */
#include <set>

#include "SampleTest.h"
#include "engine/base/AssetCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Labels = SampleTest;

/// The box in the world around the pixels for which `counts` holds.
Rect boxOf(const Image& image, const std::function<bool(Color)>& counts) {
    // The corners start at opposite extremes, so the first pixel that counts sets them both.
    Vec2 low(image.width, image.height);
    Vec2 high;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Image rows run down from the top and the world's y runs up, so the row is turned
            // over: in an image 800 high, y = 0 reads row 799.
            if (!counts(image.at(x, image.height - 1 - y))) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            // The high side is the far edge of the pixel: one pixel at x = 5 gives a box from 5 to
            // 6.
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return Rect::spanning(low, high);
}

Rect inkOf(const Image& image) {
    // The background is black, so whatever has a channel brighter than half counts as ink, in any
    // colour.
    return boxOf(image, [](Color color) { return std::max({color.r, color.g, color.b}) > 127; });
}

std::size_t linesOf(const TrueTypeLabel& label) {
    std::set<float> baselines;
    // Characters of one line share a baseline, so the number of different heights is the number of
    // lines that have characters.
    for (const auto& character : label.layout().characters) baselines.insert(character.pen.y);
    return baselines.size();
}

TEST_F(Labels, ACharacterMapShowsItsCellsCentredAndLeavesOutWhatItLacks) {
    BitmapLabel* label = addAt(BitmapLabel::createFromStrip("strip.png", {20, 20}), {100, 100});
    label->setText("2/031");
    label->setKerning(10);

    // Three cells of 20 and two gaps of 10 make 80, so two of the five characters are left out
    // without a gap of their own. Around x = 100 the cells start at 60, 90 and 120, and 85 falls
    // between the first two.
    EXPECT_EQ(label->contentSize(), Size(80, 20));
    EXPECT_EQ(session.pixel({70, 100}), kBlue);
    EXPECT_EQ(session.pixel({85, 100}), kBlack);
    EXPECT_EQ(session.pixel({100, 100}), kRed);
    EXPECT_EQ(session.pixel({130, 100}), kGreen);
}

TEST_F(Labels, ABitmapFontHasAWidthForEachCharacter) {
    BitmapLabel* label = addAt(BitmapLabel::create("blocks.fnt"), {100, 100});
    label->setText("aéa");

    // A width of 54 around x = 100 runs from 73 to 127, so 78 lies just inside the first letter
    // and 100 in the middle one.
    EXPECT_EQ(label->contentSize(), Size(54, 20));
    EXPECT_EQ(session.pixel({78, 100}), kRed);
    EXPECT_EQ(session.pixel({100, 100}), kBlue);
}

TEST_F(Labels, CapitalsAreCentredInsideAnEvenOutlineAboveTheirShadow) {
    addAt(TrueTypeLabel::create("HOH", "Arial",
                                {.fontSize = 60,
                                 .color = kGreen,
                                 .outlineColor = kRed,
                                 .outlineWidth = 4,
                                 .shadowColor = kBlue,
                                 .shadowOffset = {0, -6}}),
          {240, 400});
    // Fill, outline and shadow have a colour channel each, so one capture is enough to measure
    // them apart.
    const Image image = session.capture();
    const Rect fill = boxOf(image, [](Color color) { return color.g > 127; });
    const Rect outline = boxOf(image, [](Color color) { return color.r > 127; });

    EXPECT_LT(distance(fill.center(), {240, 400}), 1.5);
    EXPECT_LT(distance(outline.center(), fill.center()), 1);
    // The outline adds 4 above and 4 below.
    EXPECT_NEAR(outline.size.height - fill.size.height, 8, 1);
    // The shadow lies 6 lower than the text, so the lowest ink is its edge and not the outline's.
    EXPECT_NEAR(inkOf(image).minY(), outline.minY() - 6, 1);
}

TEST_F(Labels, TextWrapsAndThenShrinksToStayInItsBox) {
    // A newline breaks the text even with TextWrap::Never. A single long word has no place to
    // break between words and shrinks instead, while Anywhere splits it at full size. The longest
    // text does both: it wraps to three lines and is still too tall.
    const struct {
        const char* text;
        TextWrap wrap;
        std::size_t lines;
        bool shrinks;
    } cases[] = {
        {"Short", TextWrap::BetweenWords, 1, false},
        {"Two\nlines", TextWrap::Never, 2, false},
        {"Collect the sweetest fruit", TextWrap::BetweenWords, 2, false},
        {"Collect the sweetest fruit", TextWrap::Never, 1, true},
        {"Strawberrylemonade", TextWrap::BetweenWords, 1, true},
        {"Strawberrylemonade", TextWrap::Anywhere, 2, false},
        {"Collect all of the sweetest fruit before the time is up", TextWrap::BetweenWords, 3,
         true},
    };
    const Rect box(100, 100, 200, 80);
    for (const auto& [text, wrap, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        TrueTypeLabel* label =
            addAt(TrueTypeLabel::create(text, "", {.fontSize = 30, .box = box.size, .wrap = wrap}),
                  box.center());
        const Rect ink = inkOf(session.capture());

        EXPECT_EQ(linesOf(*label), lines);
        EXPECT_EQ(label->layout().fontSize < 30, shrinks);
        // The part of the ink inside the box equals the whole ink, so nothing sticks out.
        EXPECT_EQ(ink.intersection(box), ink);
        // The next capture must show one label alone, or its ink would be measured together with
        // this one.
        label->removeFromParent();
    }
}

TEST_F(Labels, LinesAreAlignedInTheirBox) {
    for (const auto& [align, middle] :
         {std::pair{TextAlign::Left, 110}, {TextAlign::Center, 200}, {TextAlign::Right, 290}}) {
        Node* label = addAt(
            TrueTypeLabel::create("O", "", {.fontSize = 36, .align = align, .box = {200, 50}}),
            {200, 100});
        // The box spans x from 100 to 300, so a letter at either side has its middle about 10 from
        // the edge.
        EXPECT_NEAR(inkOf(session.capture()).center().x, middle, 3);
        label->removeFromParent();
    }
}

TEST_F(Labels, TrueTypeLabelsOfAnySizeShareOneDrawCall) {
    for (int i = 1; i <= 10; ++i) {
        // The sizes run from 13 to 40, so the single draw call cannot come from equal sizes.
        const TextStyle style{.fontSize = 10.f + i * 3, .outlineWidth = 2};
        addAt(TrueTypeLabel::create("Level " + std::to_string(i), "", style), {240, 70 * i});
    }
    EXPECT_EQ(session.draw().drawCalls, 1);
}

TEST_F(Labels, GlyphsAddedOnceTheirPageIsDrawnLookAsIfTheyHadBeenThereFirst) {
    const char* const texts[] = {"Kept", "Quiz", "jumpy WAVE"};
    const auto add = [&](std::size_t line) {
        // Size and place depend on the line alone, so both rounds lay out the same picture.
        const TextStyle style{.fontSize = 40.f + 10 * line, .outlineWidth = 3};
        addAt(TrueTypeLabel::create(texts[line], "", style), {240, 650 - 150.f * line});
    };
    // Each text comes once the page of the ones before it is on the graphics card.
    for (std::size_t line = 0; line < std::size(texts); ++line) {
        add(line);
        // Drawing sends the page to the card, so the glyphs of the next text have to be added to a
        // page already in use.
        session.capture();
    }
    const Image oneByOne = session.capture();

    session.scene().removeAllChildren();
    clearAssetCaches();
    for (std::size_t line = 0; line < std::size(texts); ++line) add(line);
    const Image together = session.capture();

    // Two empty pictures would be equal too, so this first makes sure that the texts are there.
    EXPECT_GT(inkOf(together).size.height, 300);
    EXPECT_TRUE(oneByOne.pixels == together.pixels);
}

TEST_F(Labels, ALessonWrittenFrameByFrameSendsItsPageOnePatchAFrame) {
    // Each word brings letters that the ones before it lack.
    const char* const words[] = {"Swap", "two", "pieces", "and", "line", "up", "three", "jellies"};
    const auto write = [&](std::size_t word) {
        // The words go down from y = 700 to 140, below the first text at 770.
        const float y = 700 - 80.f * static_cast<float>(word);
        addAt(TrueTypeLabel::create(words[word], "", {.fontSize = 26, .outlineWidth = 2}),
              {120, y});
        // A picture of another texture between the word and its echo.
        addAt(Sprite::create("red.png"), {240, y});
        // The echo has another size and no outline, so it needs glyphs of its own in the same
        // frame.
        addAt(TrueTypeLabel::create(std::string(words[word]) + "!", "", 34), {360, y});
    };
    // The first text makes the page, which goes to the card whole.
    addAt(TrueTypeLabel::create("Lesson", "", 30), {240, 770});
    // This draw has to come before the loop, or the first word would go up with the whole page and
    // not as a patch.
    session.draw();

    for (std::size_t word = 0; word < std::size(words); ++word) {
        write(word);
        const Renderer::Statistics drawn = session.draw();
        // The word and its echo are drawn on either side of another texture, yet their glyphs go
        // up together.
        EXPECT_EQ(drawn.patches, 1) << words[word];
        // Only the shelves that the frame's glyphs went to, far from the whole page.
        constexpr std::size_t kPageBytes = 512 * 512 * sizeof(Color);
        EXPECT_GT(drawn.patchedBytes, 0u);
        EXPECT_LT(drawn.patchedBytes, kPageBytes / 4) << words[word];
    }
    const Image wordByWord = session.capture();
    // A frame that brings no new glyph sends nothing.
    EXPECT_EQ(session.draw().patches, 0);

    session.scene().removeAllChildren();
    clearAssetCaches();
    addAt(TrueTypeLabel::create("Lesson", "", 30), {240, 770});
    for (std::size_t word = 0; word < std::size(words); ++word) write(word);
    const Image together = session.capture();

    EXPECT_GT(inkOf(together).size.height, 600);
    EXPECT_TRUE(wordByWord.pixels == together.pixels);
}

TEST_F(Labels, GlyphsSurviveTheAtlasRunningOutOfRoom) {
    addAt(TrueTypeLabel::create("Kept", "", 40), {240, 400});
    const Image before = session.capture();
    // The 62 large glyphs with outlines are there to fill the atlas. The label sits at y = -400,
    // below the view, so it takes up room without being seen.
    addAt(TrueTypeLabel::create("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                "", {.fontSize = 200, .outlineWidth = 9}),
          {240, -400});
    addAt(TrueTypeLabel::create("New", "", 70), {240, 600});
    const Image after = session.capture();

    // Rows are stored from the top, so skipping 300 leaves out "New" and compares the part with
    // "Kept", which must not have changed by a pixel.
    const auto lowerPart = static_cast<std::ptrdiff_t>(after.width) * 300;
    EXPECT_TRUE(std::equal(after.pixels.begin() + lowerPart, after.pixels.end(),
                           before.pixels.begin() + lowerPart));
    // "New" came after the atlas had run out and must be drawn all the same.
    EXPECT_GT(inkOf(after).maxY(), 615);
}

TEST_F(Labels, AnUnusableFontIsReportedAndChangesNothing) {
    EXPECT_EQ(TrueTypeLabel::create("Text", "absent.ttf", 20), nullptr);
    TrueTypeLabel* label = TrueTypeLabel::create("Text", "Arial", 20);
    // An image is no font, so the change is refused and the label keeps the font it had.
    EXPECT_FALSE(label->setFontName("red.png"));
    EXPECT_EQ(label->fontName(), "Arial");
    // One error for the absent file and one for the image.
    EXPECT_EQ(session.takeAssetErrors(), 2);
}

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsBroken) {
    EXPECT_EQ(decodeUtf8("aé糖🍒"), U"aé糖🍒");
    // A stray continuation byte gives one replacement, and so does a character cut short, whose
    // next letter is kept. At the end \xc0\x80 counts as one broken sequence, and \xff and the
    // unfinished \xf0 as one each, which makes three.
    EXPECT_EQ(decodeUtf8("\x80z\xe7\xb3z\xc0\x80\xff\xf0"), U"\ufffdz\ufffdz\ufffd\ufffd\ufffd");
    // The count is in characters, not bytes: these three take 1, 2 and 3 bytes.
    EXPECT_EQ(firstCharacters("aé糖🍒", 3), "aé糖");
}

}  // namespace
}  // namespace engine
