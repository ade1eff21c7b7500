/*
 * Writes small pictures and sheets into a temporary package and checks how they are measured,
 * decoded, drawn and, when broken, reported. Until a first draw creates the graphics context a
 * picture is only measured; after it, pictures are decoded when loaded, which is why many tests
 * begin with a draw. Decoding ahead moves that work to worker threads, and the tests compare its
 * outcome with that of a plain load. Failures are counted by the session, and a test has to take
 * that count before its next step.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Workers.h"
#include "engine/platform/Gpu.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/Sheet.h"
#include "engine/render/SpriteSheets.h"
#include "harness/Session.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// The numbers are x, y, width and height, with y counted from the top: {0, 8, 8, 6} starts in the
// blue half and is 6 rows high. Their count is not checked, which lets a test build a frame that
// is too short.
std::string frameAt(const std::string& name, std::initializer_list<int> place) {
    std::string text = "<key>" + name + "</key><array>";
    for (int number : place) text += "<integer>" + std::to_string(number) + "</integer>";
    return text + "</array>";
}

// The texture is named without a folder, so the sheet has to be written beside the fixture's
// picture.
std::string sheetOf(const std::string& frames) {
    return "<plist><dict><key>frames</key><dict>" + frames +
           "</dict><key>texture</key><string>sheet.png</string></dict></plist>";
}

/// A package with one picture, 8 x 16: red above and blue below.
class PictureFiles : public testing::Test {
protected:
    PictureFiles() {
        Image image = Image::filled(8, 16, kRed);
        // Row 8 is the first of the lower half, and 8 rows of 8 pixels make the 64 to fill, as the
        // rows follow each other in memory.
        std::fill(&image.at(0, 8), &image.at(0, 8) + 64, kBlue);
        EXPECT_TRUE(savePng(image, kPicture));
    }

    std::string write(const std::string& name, std::string_view bytes) {
        std::string path = package.path() + name;
        EXPECT_TRUE(files::replace(path, bytes));
        return path;
    }

    // The order of these members matters: the picture's path is built from package, and the
    // session starts last and ends first, while the folder and the log capture still exist.
    TempDir package;
    const std::string kPicture = package.path() + "sheet.png";
    LogCapture log;
    Session session;
};

TEST_F(PictureFiles, AreMeasuredWithoutAContextAndDrawnOnceThereIsOne) {
    Sprite* const sprite = session.add(Sprite::create(kPicture));
    sprite->setPosition(100, 100);
    session.run(1);
    EXPECT_EQ(sprite->contentSize(), Size(8, 16));
    EXPECT_EQ(sprite->texture(), Texture::load(kPicture));
    // Running a session for a second draws nothing, so there is still no context; the pixel calls
    // below are what bring one about.
    EXPECT_EQ(Gpu::current(), nullptr);

    // World y grows upwards, and the sprite reaches from 92 to 108 around its centre, so 104 lies
    // in the red upper half and 96 in the blue lower one.
    EXPECT_THAT(session.pixel({100, 104}), LooksLike(kRed));
    EXPECT_THAT(session.pixel({100, 96}), LooksLike(kBlue));
}

TEST_F(PictureFiles, AJpegIsMeasuredAndDrawnToo) {
    const std::string path = package.path() + "photo.jpg";
    // A width of 300 does not fit into one byte, so both bytes of the width in the JPEG header
    // have to be read.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormat(0, 300, 20, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 100), 0);
    SDL_FreeSurface(surface);

    EXPECT_EQ(session.add(Sprite::create(path))->contentSize(), Size(300, 20));
    EXPECT_THAT(session.pixel({100, 5}), LooksLike(kRed));
}

TEST_F(PictureFiles, ASheetsFramesPlayAsAnAnimation) {
    ASSERT_TRUE(sheets::load(
        write("sheet.plist", sheetOf(frameAt("a", {0, 0, 8, 8}) + frameAt("b", {0, 8, 8, 6})))));
    Sprite* const sprite = session.add(Sprite::createWithFrame("b"));
    sprite->setPosition(100, 100);
    sprite->run(animate({"a", "b"}, 0.5f));
    // The sprite began with frame b, so red shows that the animation has set a. After 0.4 s it is
    // still there, which makes 0.5 the time of one frame and not of the whole.
    session.run(0.4);
    EXPECT_THAT(session.pixel({100, 100}), LooksLike(kRed));
    session.run(5);
    EXPECT_THAT(session.pixel({100, 100}), LooksLike(kBlue));
    // The sprite takes over the size of the frame it ended on, 8 x 6, not that of a.
    EXPECT_EQ(sprite->contentSize(), Size(8, 6));
}

TEST_F(PictureFiles, AMissingOrBrokenPictureIsReportedAndGivesNull) {
    const std::string whole = *files::read(kPicture);
    std::string huge = whole;
    // Byte 16 of a PNG is the highest byte of its width, after 8 bytes of signature and 8 of chunk
    // length and type. Set to 1, it turns the width of 8 into 16777224.
    huge[16] = 1;
    for (const std::string& path :
         {package.path() + "absent.png", write("empty.png", ""), write("text.jpg", "hello"),
          write("cut.png", whole.substr(0, whole.size() - 20)), write("huge.png", huge),
          write("hollow.jpg", "\xff\xd8\xff\xe0\xff\xff padding \xff\xd9")}) {
        EXPECT_EQ(Sprite::create(path), nullptr);
        EXPECT_EQ(session.takeAssetErrors(), 1) << path;
        EXPECT_TRUE(log.contains(path));
    }
}

TEST_F(PictureFiles, DamagedPixelsAreReportedOnceWhenFirstDrawn) {
    std::string bytes = *files::read(kPicture);
    // Only compressed data behind the chunk's type is overwritten. The header stays whole, so
    // measuring succeeds and the sprite is created; the trouble shows when the first draw decodes
    // the pixels.
    bytes.replace(bytes.find("IDAT") + 4, 8, "scribble");
    const std::string path = write("damaged.png", bytes);
    session.add(Sprite::create(path));
    EXPECT_EQ(session.draw().quads, 0);
    // A second draw must not report the same damage again, so the count below stays at 1.
    session.draw();
    EXPECT_EQ(session.takeAssetErrors(), 1);

    EXPECT_EQ(Sprite::create(write("again.png", bytes)), nullptr) << "now it is decoded at once";
    EXPECT_EQ(session.takeAssetErrors(), 1);
}

/// Soft colours over a clear corner, so that premultiplying and averaging both show.
Image gradient(int width, int height) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    Image image = Image::filled(width, height, kRed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For a width of 100 the pixels with x + y below 33 are clear. Elsewhere alpha wraps
            // round: at (50, 20) it is (350 + 60) % 256 = 154.
            const int alpha = x + y < width / 3 ? 0 : (x * 7 + y * 3) % 256;
            image.at(x, y) = {byte(x * 255 / width), byte(y * 255 / height), byte((x ^ y) & 255),
                              byte(alpha)};
        }
    }
    return image;
}

/// How far apart two pictures are at their most unlike pixel, in steps of one channel.
int mostUnlike(const Image& one, const Image& other) {
    int most = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Color a = one.pixels[i];
        // The checked access throws if the other picture has fewer pixels. Alpha is left out of
        // the comparison.
        const Color b = other.pixels.at(i);
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return most;
}

// A small picture's mipmaps are the engine's, a large one's the driver's, either way.
TEST_F(PictureFiles, APictureDecodedAheadLooksAsWhenDecodedInPlace) {
    session.draw();
    for (const int side : {100, 300}) {
        SCOPED_TRACE(side);
        const std::string ahead = package.path() + "ahead" + std::to_string(side) + ".png";
        const std::string inPlace = package.path() + "in place" + std::to_string(side) + ".png";
        for (const std::string& path : {ahead, inPlace}) {
            ASSERT_TRUE(savePng(gradient(side, side * 2 / 3), path));
        }
        Texture::decodeAhead(ahead);

        // At 0.3 the picture is drawn from its mipmaps, at 1 from its full size, so both the
        // pixels and their reduction are compared.
        for (const float scale : {1.f, 0.3f}) {
            std::vector<Image> seen;
            for (const std::string& path : {ahead, inPlace}) {
                Sprite* const sprite = session.add(Sprite::create(path));
                sprite->setPosition(240, 400);
                sprite->setScale(scale);
                seen.push_back(session.capture());
                EXPECT_EQ(sprite->texture()->size(), Size(side, side * 2 / 3));
                EXPECT_FALSE(sprite->texture()->isBlank());
                sprite->removeFromParent();
            }
            // The 100 pixel picture has to match exactly, while the 300 pixel one may differ by 2
            // steps in a channel.
            EXPECT_LE(mostUnlike(seen[0], seen[1]), side < 256 ? 0 : 2) << scale;
        }
    }

    const std::string clear = package.path() + "clear.png";
    ASSERT_TRUE(savePng(Image::filled(4, 4, {0, 0, 0, 0}), clear));
    Texture::decodeAhead(clear);
    // That a picture is wholly clear must be known after decoding ahead too.
    EXPECT_TRUE(Texture::load(clear)->isBlank());

    const std::string sheet = write("ahead.plist", sheetOf(frameAt("below", {0, 8, 8, 8})));
    Sheet::decodeAhead(sheet);
    ASSERT_TRUE(sheets::load(sheet));
    session.add(Sprite::createWithFrame("below"))->setPosition(100, 100);
    EXPECT_THAT(session.pixel({100, 100}), LooksLike(kBlue));
}

TEST_F(PictureFiles, APaintedStandInForAPictureBeingDecodedAheadHoldsUpNoOtherPicture) {
    session.draw();
    const std::string standIn = package.path() + "stand-in.png";
    const std::string later = package.path() + "later.png";
    for (const std::string& path : {standIn, later}) ASSERT_TRUE(savePng(gradient(64, 32), path));
    Texture::decodeAhead(standIn);
    Texture::decodeAhead(later);
    // The file holds 64 x 32 pixels and the painted one 4 x 4, so the size tells below which of
    // the two a load returned.
    Texture* const painted =
        Texture::cached(standIn, {4, 4}, [] { return Image::filled(4, 4, kRed); });

    // The end of a frame hands the first picture whose decoding is done to the graphics card.
    constexpr int kFramesToDecode = 500;
    // Waits for at most 500 rounds of 10 ms, about 5 s besides the drawing, and stops as soon as
    // the later picture has left the queue.
    for (int frame = 0; frame < kFramesToDecode && PicturesAhead::instance().contains(later);
         ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        session.draw();
    }
    EXPECT_FALSE(PicturesAhead::instance().contains(later));
    EXPECT_FALSE(PicturesAhead::instance().contains(standIn));
    EXPECT_EQ(Texture::load(standIn), painted);
    EXPECT_EQ(painted->size(), Size(4, 4));
    EXPECT_EQ(Texture::load(later)->size(), Size(64, 32));
}

TEST_F(PictureFiles, APaintedStandInWaitsForNoDecodingOfItsPicture) {
    session.draw();
    const std::string standIn = package.path() + "stand-in.png";
    ASSERT_TRUE(savePng(gradient(64, 32), standIn));
    // More jobs than there are workers keep them busy until the stand-in has been made, or until
    // it is plain that it waited for the picture's decoding, which starts after them.
    constexpr int kBusyJobs = 16;
    std::promise<void> made;
    // The jobs share ownership of the future and the counter, so both live on for a job that is
    // still running when the test has returned.
    const auto madeNow = std::make_shared<std::shared_future<void>>(made.get_future().share());
    const auto busyEnded = std::make_shared<std::atomic<int>>(0);
    for (int job = 0; job < kBusyJobs; ++job) {
        workers::post([madeNow, busyEnded] {
            madeNow->wait_for(std::chrono::seconds(2));
            ++*busyEnded;
        });
    }
    Texture::decodeAhead(standIn);

    Texture* const painted =
        Texture::cached(standIn, {4, 4}, [] { return Image::filled(4, 4, kRed); });
    // Checked before the promise is kept, because keeping it lets the jobs end and count
    // themselves.
    EXPECT_EQ(*busyEnded, 0) << "it waited for the decoding";
    made.set_value();
    EXPECT_FALSE(PicturesAhead::instance().contains(standIn));
    EXPECT_EQ(Texture::load(standIn), painted);
    EXPECT_EQ(painted->size(), Size(4, 4));
}

TEST_F(PictureFiles, APictureDecodedAheadReportsItsTroubleOnceAndGivesNull) {
    session.draw();
    std::string damaged = *files::read(kPicture);
    damaged.replace(damaged.find("IDAT") + 4, 8, "scribble");
    const std::string paths[] = {package.path() + "absent.png", write("empty.png", ""),
                                 write("text.jpg", "hello"), write("damaged.png", damaged)};
    // Decoded side by side, so that their reports may well come at once.
    for (const std::string& path : paths) Texture::decodeAhead(path);
    for (const std::string& path : paths) {
        EXPECT_EQ(Texture::load(path), nullptr);
        // All four may have failed before the first load. A count of 1 at each turn shows that the
        // error is counted when its picture is loaded, not when the worker meets it.
        EXPECT_EQ(session.takeAssetErrors(), 1) << path;
        EXPECT_TRUE(log.contains(path));
    }

    const std::string sheet = package.path() + "absent.plist";
    Sheet::decodeAhead(sheet);
    EXPECT_EQ(session.takeAssetErrors(), 0) << "left to the load";
    EXPECT_FALSE(sheets::load(sheet));
    EXPECT_EQ(session.takeAssetErrors(), 1);
}

/// How many lines of the log name `part`.
int linesNaming(const LogCapture& log, std::string_view part) {
    int lines = 0;
    // After a find the search goes on from the end of that line, so a line that names the part
    // twice counts once. On a last line without a line break the position becomes npos, and the
    // next find ends the loop.
    for (std::size_t at = log.text().find(part); at != std::string::npos;
         at = log.text().find(part, log.text().find('\n', at))) {
        ++lines;
    }
    return lines;
}

TEST_F(PictureFiles, APictureThatFailsIsLoggedOnceAndCountedAtEachLoad) {
    session.draw();
    std::string damaged = *files::read(kPicture);
    damaged.replace(damaged.find("IDAT") + 4, 8, "scribble");
    const std::string paths[] = {package.path() + "absent.png", write("text.png", "hello"),
                                 write("damaged.png", damaged)};
    constexpr int kLoads = 3;
    for (const std::string& path : paths) {
        for (int load = 0; load < kLoads; ++load) EXPECT_EQ(Sprite::create(path), nullptr);
        EXPECT_EQ(session.takeAssetErrors(), kLoads) << path;
        // The failure is remembered: three loads count three errors but write one line.
        EXPECT_EQ(linesNaming(log, path), 1) << path;
    }

    // Once the caches are cleared, as when a game starts anew, the trouble is logged again.
    Texture::clearCache();
    EXPECT_EQ(Texture::load(paths[0]), nullptr);
    EXPECT_EQ(session.takeAssetErrors(), 1);
    EXPECT_EQ(linesNaming(log, paths[0]), 2);
}

TEST_F(PictureFiles, ABrokenSheetIsReportedAndAddsNoFrame) {
    const std::string good = frameAt("good", {0, 0, 8, 8});
    // The good frame comes first wherever a later entry is at fault, so a loader that added frames
    // as it read them would leave it behind. The cut at 60 characters falls inside the tag of the
    // first number, and the frame called outside ends at 1 + 8 = 9 in a picture 8 wide.
    for (const std::string& text :
         {std::string(), sheetOf(good).substr(0, 60), std::string("<plist><array/></plist>"),
          sheetOf(good + "<key>lonely</key>"), sheetOf(good + frameAt("short", {0, 0, 8})),
          sheetOf(good + frameAt("outside", {1, 0, 8, 8})),
          sheetOf(good + "<key>word</key><real>many</real>")}) {
        EXPECT_FALSE(sheets::load(write("broken.plist", text))) << text;
        EXPECT_EQ(session.takeAssetErrors(), 1) << text;
        EXPECT_FALSE(sheets::hasFrame("good"));
    }
}

TEST_F(PictureFiles, AnAssetErrorFailsTheSessionsNextStep) {
    EXPECT_EQ(Sprite::createWithFrame("nowhere.png"), nullptr);
    // An error that was not taken makes the step throw. Tests that expect errors therefore call
    // takeAssetErrors first, which also sets the count back to 0.
    EXPECT_THROW(session.step(), std::runtime_error);
}

TEST(PropertyLists, GiveTypedValuesAndFallBackWhereThereAreNone) {
    std::string error;
    const auto list = PropertyList::parse(
        R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
           <key>name</key><string>a &amp; b</string> <key>on</key><true/>
           <key>inner</key><dict><key>speed</key><real>-1.5</real></dict></dict></plist>)",
        error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ((*list)["name"].text(), "a & b");
    EXPECT_TRUE((*list)["on"].boolean());
    EXPECT_EQ((*list)["inner"]["speed"].number(), -1.5f);
    // A value of another type counts as having no number, so the fallback of 7 is returned. Below,
    // looking into a missing entry gives another missing one instead of failing.
    EXPECT_EQ((*list)["name"].number(7), 7);
    EXPECT_FALSE((*list)["no"]["such"].isPresent());
}

}  // namespace
