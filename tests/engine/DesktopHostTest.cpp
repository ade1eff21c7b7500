/*
 * Runs small applications on the real desktop host and drives them with SDL events that the tests
 * push into the queue. A run blocks until the application ends, so a test hands over its actions
 * beforehand, and they are carried out on launch or once the window has its size. The first
 * fixture checks touches, keys, minimising and the frame rate. The second draws a world in a
 * window of another shape, reads the pixels back and compares them, and the touches, with
 * positions worked out by the test itself.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/WheelListener.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Margins.h"
#include "engine/platform/Window.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// SDL copies the event into its queue, so the parameter may go out of scope. Events come out in
// the order they were pushed.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

/// An application whose world is twice as large as its window.
class DesktopHost : public testing::Test, public Application {
protected:
    // Blocks until the application ends and gives its exit status. The set-up is stored first
    // because the host calls onLaunch from within runOnDesktop, and the audio driver must be
    // chosen before the host starts.
    int run(std::function<void(Scene&)> setUp) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setUp_ = std::move(setUp);
        return runOnDesktop(*this, {.size = {60, 100}, .offscreen = true});
    }

    bool onLaunch() override {
        director().setDesignResolution({120, 200});
        director().replaceScene(Scene::create());
        // Makes the new scene the running one at once; the lines below already use it.
        director().changeScene();
        // An interval of 0 calls this once a frame, which makes it a frame counter.
        director().runningScene()->schedule("count", 0, [this](float) { ++frames; });
        setUp_(*director().runningScene());
        return true;
    }
    // Notes the frame count along with the event, so a test can tell whether frames were made in
    // between.
    void onBackground() override { heard += " background@" + std::to_string(frames); }
    void onForeground() override { heard += " foreground@" + std::to_string(frames); }

    std::string heard;
    int frames = 0;

private:
    std::function<void(Scene&)> setUp_;
};

TEST_F(DesktopHost, TurnsTheMouseIntoTouchesAndEscapeIntoBackAndEndsOnClose) {
    Touch touch;
    const int status = run([&](Scene& scene) {
        // The events are queued during launch and handled afterwards, so the listeners are in
        // place before the first one arrives.
        TouchListener* const listener = TouchListener::create();
        listener->onBegan = [](const Touch&) { return true; };
        listener->onEnded = [&](const Touch& ended) { touch = ended; };
        scene.addListener(listener);
        scene.addListener(KeyListener::create([&](Key key) { heard += std::to_string(int(key)); }));

        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 6, .y = 10}});
        // Another button's release must not end the touch. If it did, the touch would end at the
        // window's corner, as no place is given here.
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 75}});
        push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
        push({.type = SDL_QUIT});
    });
    EXPECT_EQ(status, 0);
    // The world is 120 x 200 with y pointing up: the point (6, 10) becomes 6 * 2 = 12 and (100 -
    // 10) * 2 = 180, and (30, 75) becomes (60, 50).
    EXPECT_THAT(touch.startLocation, IsAbout(12, 180));
    EXPECT_THAT(touch.location, IsAbout(60, 50));
    EXPECT_EQ(heard, "6");
}

/// A finger on a touch screen, at a place given in parts of the window.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    // The touch id is the one SDL gives to touches made from the mouse, which ties these events to
    // the hint that the test below sets.
    push({.tfinger = {
              .type = type, .touchId = SDL_MOUSE_TOUCHID, .fingerId = finger, .x = x, .y = y}});
}

TEST_F(DesktopHost, AReleaseTheWindowMissedCancelsTheMouseButNotTheFingers) {
    // With this hint the mouse counts as a touch screen too, whose fingers the host then follows.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    const struct {
        const char* name;
        std::function<void()> missRelease;
    } cases[] = {
        {"motion without the button",
         [] { push({.motion = {.type = SDL_MOUSEMOTION, .state = 0, .x = 20, .y = 30}}); }},
        {"focus lost", [] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
    };
    for (const auto& each : cases) {
        std::string touches;
        run([&](Scene& scene) {
            TouchListener* const listener = TouchListener::create();
            listener->onBegan = [&](const Touch& touch) {
                // The mouse's touch has the id -1, which keeps it apart from finger 3.
                touches += " began " + std::to_string(touch.id);
                return true;
            };
            listener->onEnded = [&](const Touch& touch) {
                touches += " ended " + std::to_string(touch.id);
            };
            listener->onCancelled = [&](const Touch& touch) {
                touches += " cancelled " + std::to_string(touch.id);
            };
            scene.addListener(listener);

            // The finger goes down before the mouse and up after the mouse's touch was cancelled,
            // so a host that cancelled everything would show in the list.
            pushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
            push({.button = {
                      .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 6, .y = 10}});
            each.missRelease();
            pushFinger(SDL_FINGERMOTION, 3, 0.6f, 0.5f);
            pushFinger(SDL_FINGERUP, 3, 0.6f, 0.5f);
            // The late release finds no mouse touch left and must add neither an end nor another
            // cancel.
            push({.button = {
                      .type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 6, .y = 10}});
            push({.type = SDL_QUIT});
        });
        EXPECT_EQ(touches, " began 3 began -1 cancelled -1 ended 3") << each.name;
    }
    // Hints hold for the whole process, so the tests that follow get the default back.
    SDL_ResetHint(SDL_HINT_MOUSE_TOUCH_EVENTS);
}

TEST_F(DesktopHost, MakesNoFrameWhileMinimised) {
    // Declared outside the run, so the thread is joined when the test ends and the host is already
    // done.
    std::jthread player;
    run([&](Scene& scene) {
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // Would end the application on its first frame. A frame made while minimised would
        // therefore end it before the window is restored, and "foreground" would be missing.
        scene.after(0, [] { director().end(); });
        // The event has to come from another thread, as the host's own is busy in the run. SDL
        // allows pushing from any thread.
        player = std::jthread([] {
            std::this_thread::sleep_for(100ms);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    });
    // Both events carry the count 0: no frame came before or between them.
    EXPECT_EQ(heard, " background@0 foreground@0");
}

TEST_F(DesktopHost, MakesNoMoreThanSixtyFramesASecond) {
    run([](Scene& scene) { scene.after(0.5f, [] { director().end(); }); });
    // Half a second at 60 frames is 30, and three more are allowed for timing.
    EXPECT_LE(frames, 33);
}

TEST_F(DesktopHost, SaysInOneLineThatThereIsNoDisplay) {
    // Removes what could lead SDL to a display or a driver. The hint is reset as well, because it
    // can choose a driver without the environment.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const LogCapture log;
    // Opens a real window, not an offscreen one. No set-up was stored, so the host must give up
    // before it reaches onLaunch, which would call an empty function.
    EXPECT_NE(runOnDesktop(*this, {}), 0);
    EXPECT_EQ(log.text(), "cannot open a window: there is no display\n");
}

}  // namespace

namespace engine {
namespace {

struct WindowShape {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    Size size;
};

/// A world of 480 x 800 under sky and meadow, with a ball, a button and a listener behind them,
/// shown in a window of another shape: offscreen or, where the environment asks, on a display.
/// There the window opens at the world's size and is then resized, as a player would.
class FramedWorld : public testing::TestWithParam<WindowShape>, public Application {
protected:
    static constexpr Size kWorld{480, 800};
    // The colours must stay far apart for boundsOf to tell them from each other. The closest two,
    // sky and knob, differ by 20 + 130 + 100 = 250, against a tolerance of 40.
    static constexpr Color kSky{40, 160, 220};
    static constexpr Color kMeadow{130, 200, 50};
    static constexpr Color kBall{230, 30, 40};
    static constexpr Color kKnob{20, 30, 120};
    static constexpr float kBallDiameter = 200;

    int run(std::function<void()> play) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const bool real = std::getenv("PELMORANK_REAL_WINDOW") != nullptr;
        if (real) setenv("SDL_VIDEODRIVER", "x11", 1);
        if (real && !std::getenv("DISPLAY")) ADD_FAILURE() << "a real window needs a display";
        // Stored before the host starts, since onLaunch and the frames after it read both fields.
        // The play function has to end the application, or the run lasts until the time limit in
        // onLaunch.
        play_ = std::move(play);
        resized_ = real;
        return runOnDesktop(*this, {.size = real ? kWorld : GetParam().size, .offscreen = !real});
    }

    bool onLaunch() override {
        director().setDesignResolution(kWorld);
        Scene* const scene = Scene::create();
        director().replaceScene(scene);
        director().changeScene();
        // The meadow fills the world and the sky, added later, covers its upper half, as y points
        // up.
        scene->addChild(ColorLayer::create(kMeadow));
        ColorLayer* const sky = ColorLayer::create(kSky);
        sky->setContentSize({480, 400});
        sky->setPosition(0, 400);
        scene->addChild(sky);
        addPictures(*scene);
        addListeners(*scene);

        // Offscreen, what is drawn keeps the size that the window had at first.
        const Size size = GetParam().size;
        if (resized_) {
            EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), int(size.width), int(size.height));
        }
        // Once frames have been fitted to the window's new size, and its margins taken anew.
        scene->schedule("play", 0, [this, scene, size](float) {
            const auto& window = static_cast<const Window&>(*director().view());
            // The count goes up only on frames where the size fits, because the first condition
            // returns before it. Play thus starts on the fifth such frame.
            if (window.pointerArea() != size || ++framesAtSize_ < 5) return;
            // Removed before playing, so that play runs once even if further frames follow.
            scene->unschedule("play");
            play_();
        });
        // A limit for a window that does not reach its size, which would otherwise keep the run
        // going without end.
        scene->after(30, [] {
            ADD_FAILURE() << "the window never took its new size";
            director().end();
        });
        return true;
    }

    /// What the next frame shows, over the whole window.
    static Image drawnFrame() {
        auto& window = static_cast<Window&>(*director().view());
        // The order counts: the margins take their colours from the edge of the drawn world, and
        // the pixels are read when both are there.
        director().draw(window.renderer());
        window.fillMargins();
        return window.readPixels();
    }

    /// The box, from the top left, of the pixels of about this colour.
    static Rect boundsOf(const Image& image, Color color) {
        // The sum of the differences in red, green and blue, enough for slight rounding but not
        // for the dimmed colours in the margins.
        constexpr int kTolerance = 40;
        // Starts with the corners the wrong way round, so the first match sets both. Without a
        // match low stays at the image's far corner and the other corner ends at (0, 0).
        Vec2 low(float(image.width), float(image.height));
        Vec2 high(-1, -1);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color pixel = image.at(x, y);
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) +
                        std::abs(pixel.b - color.b) >
                    kTolerance)
                    continue;
                low = {std::min(low.x, float(x)), std::min(low.y, float(y))};
                high = {std::max(high.x, float(x)), std::max(high.y, float(y))};
            }
        }
        // A pixel covers a whole unit, hence the added one: a single match at (5, 7) gives a box
        // from (5, 7) to (6, 8).
        return Rect::spanning(low, high + Vec2(1, 1));
    }

    /// Where the window shows the world, from its top left: 3:5, as large as fits, centred.
    Rect expectedFrame() const {
        const Size window = GetParam().size;
        // The smaller ratio wins, so that both sides fit. For 1000 x 700 these are 2.08 and 0.875,
        // which gives a frame of 420 x 700 that begins at x = 290.
        const float scale = std::min(window.width / kWorld.width, window.height / kWorld.height);
        const Size size = kWorld * scale;
        return {(window.width - size.width) / 2, (window.height - size.height) / 2, size.width,
                size.height};
    }

    /// The window's point over a place in the world.
    Vec2 pointOver(Vec2 place) const {
        const Rect frame = expectedFrame();
        // The world's y points up and the window's down, so the height is turned over. In the wide
        // window (240, 600) lies at 290 + 210 = 500 and 0.25 * 700 = 175.
        return {frame.minX() + place.x / kWorld.width * frame.size.width,
                frame.minY() + (1 - place.y / kWorld.height) * frame.size.height};
    }

    int clicks = 0;
    // Touches and wheel turns that reached the scene's listeners, in world coordinates. A click on
    // the button counts above and must not appear here.
    std::vector<Vec2> began;
    std::vector<Vec2> ended;
    std::vector<Vec2> turned;

private:
    void addPictures(Scene& scene) {
        Image ball = Image::filled(int(kBallDiameter), int(kBallDiameter), {0, 0, 0, 0});
        const Vec2 middle(kBallDiameter / 2, kBallDiameter / 2);
        for (int y = 0; y < ball.height; ++y) {
            for (int x = 0; x < ball.width; ++x) {
                // Measures from the middle of each pixel, which makes the disc symmetrical. The
                // pixels outside it stay transparent and let the sky through.
                if (distance(Vec2(float(x) + 0.5f, float(y) + 0.5f), middle) <= middle.x)
                    ball.at(x, y) = kBall;
            }
        }
        Sprite* const sprite = spriteOf(ball);
        // The ball spans y from 500 to 700 and the button below from 160 to 240, which leaves room
        // between them for touches that hit neither.
        sprite->setPosition(240, 600);
        scene.addChild(sprite, 1);

        auto* const texture =
            Texture::create({160, 80}, [] { return Image::filled(160, 80, kKnob); });
        Button* const button = Button::create({SpriteFrame::whole(texture)});
        button->setPosition(240, 200);
        button->setOnClick([this] { ++clicks; });
        scene.addChild(button, 1);
    }

    void addListeners(Scene& scene) {
        TouchListener* const touches = TouchListener::create();
        touches->onBegan = [this](const Touch& touch) {
            began.push_back(touch.location);
            // Claims the touch, without which its end would not be reported to this listener.
            return true;
        };
        touches->onEnded = [this](const Touch& touch) { ended.push_back(touch.location); };
        scene.addListener(touches);
        WheelListener* const wheel = WheelListener::create();
        wheel->onTurned = [this](Vec2 location, float) {
            turned.push_back(location);
            return true;
        };
        scene.addListener(wheel);
    }

    std::function<void()> play_;
    bool resized_ = false;
    // Counts the frames on which the window had the wanted size.
    int framesAtSize_ = 0;
};

/// A motion says whether the left button is held, as the last press or release left it, unless
/// `held` says otherwise.
void pushMouse(Uint32 type, Vec2 point, std::optional<bool> held = std::nullopt) {
    // Kept from call to call and changed by presses and releases alone. A motion with its own
    // `held` leaves it as it is, so a release should follow each press.
    static bool pressed = false;
    const int x = int(point.x);
    const int y = int(point.y);
    if (type == SDL_MOUSEMOTION) {
        const Uint32 state = held.value_or(pressed) ? SDL_BUTTON_LMASK : 0;
        return push({.motion = {.type = type, .state = state, .x = x, .y = y}});
    }
    pressed = type == SDL_MOUSEBUTTONDOWN;
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
}

void pushClick(Vec2 point) {
    pushMouse(SDL_MOUSEBUTTONDOWN, point);
    pushMouse(SDL_MOUSEBUTTONUP, point);
}

MATCHER_P2(IsNear, point, tolerance, "") {
    return distance(arg, point) <= tolerance;
}

TEST(FittedFrame, IsCentredAndAsLargeAsFitsInWholePixels) {
    const struct {
        Size surface;
        Size shape;
        Rect frame;
    } cases[] = {
        {{1000, 700}, {480, 800}, {290, 0, 420, 700}},
        {{420, 900}, {480, 800}, {0, 100, 420, 700}},
        {{320, 534}, {480, 800}, {0, 0, 320, 533}},
        {{1921, 1080}, {480, 800}, {636, 0, 648, 1080}},
        {{960, 1600}, {480, 800}, {0, 0, 960, 1600}},
        {{800, 600}, {}, {0, 0, 800, 600}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(fittedFrame(each.surface, each.shape), each.frame)
            << each.surface.width << " x " << each.surface.height;
    }
}

TEST_P(FramedWorld, KeepsItsShapeInTheMiddleWithItsOwnColoursAround) {
    Image image;
    EXPECT_EQ(run([&] {
                  image = drawnFrame();
                  director().end();
              }),
              0);
    // Stops here if the size is wrong, since the pixels below are read at places worked out from
    // it.
    ASSERT_EQ(Size(image.width, image.height), GetParam().size);

    const Rect frame = expectedFrame();
    const float scale = frame.size.width / kWorld.width;
    const Rect ball = boundsOf(image, kBall);
    EXPECT_NEAR(ball.size.width, ball.size.height, 2) << "the ball is no longer round";
    EXPECT_NEAR(ball.size.width, kBallDiameter * scale, 3);
    EXPECT_THAT(ball.center(), IsNear(pointOver({240, 600}), 2));
    // The sky's box must begin at the frame's corner. The margins do not widen it: even at 0.85 of
    // its brightness the sky's colour differs by 63, more than boundsOf accepts.
    EXPECT_THAT(boundsOf(image, kSky).origin, IsNear(frame.origin, 1.5f));

    // Each margin glows with the colours of the frame's edge beside it, dimmer further out, and
    // shows nothing of what lies within.
    const bool wide = frame.minX() > 0;
    // Finds how bright the pixel is compared with the source and checks that each channel is
    // dimmed by about that share. A pixel of (20, 80, 110) is half of the sky's (40, 160, 220), so
    // the share is 0.5. The share is returned so that two places can be compared.
    const auto resembles = [&](Vec2 point, Color source) {
        const Color pixel = image.at(int(point.x), int(point.y));
        const float share =
            float(pixel.r + pixel.g + pixel.b) / float(source.r + source.g + source.b);
        const auto near = [&](std::uint8_t seen, std::uint8_t made) {
            return std::abs(float(seen) - float(made) * share) <= 12;
        };
        EXPECT_TRUE(share > 0.25f && share < 0.85f && near(pixel.r, source.r) &&
                    near(pixel.g, source.g) && near(pixel.b, source.b))
            << "at (" << point.x << ", " << point.y << ")";
        return share;
    };
    // Compares a point 2 pixels outside the frame with one at the window's edge, both 40 pixels
    // along from the frame's corner, where neither ball nor button is near.
    const float nearSky = wide ? resembles({frame.minX() - 2, frame.minY() + 40}, kSky)
                               : resembles({frame.minX() + 40, frame.minY() - 2}, kSky);
    const float farSky =
        wide ? resembles({0, frame.minY() + 40}, kSky) : resembles({frame.minX() + 40, 0}, kSky);
    EXPECT_LT(farSky, nearSky);
    if (wide) {
        resembles({image.width - 1.f, frame.minY() + 40}, kSky);
        resembles({0, frame.maxY() - 40}, kMeadow);
        resembles({image.width - 1.f, frame.maxY() - 40}, kMeadow);
    } else {
        resembles({frame.maxX() - 40, 0}, kSky);
        resembles({frame.minX() + 40, image.height - 1.f}, kMeadow);
    }
}

TEST_P(FramedWorld, TouchesWhatIsDrawnUnderThePointerAndNothingInTheMargins) {
    const Rect frame = expectedFrame();
    const bool wide = frame.minX() > 0;
    // Lies between the button and the ball, so a press here reaches the scene's listener.
    const Vec2 onMeadow = pointOver({240, 450});
    const Vec2 inMargin =
        wide ? Vec2(frame.minX() / 2, onMeadow.y) : Vec2(onMeadow.x, frame.minY() / 2);
    EXPECT_EQ(run([&] {
                  // Takes the knob's place from the drawn picture and not from a calculation, so
                  // the click proves that drawing and touch agree.
                  pushClick(boundsOf(drawnFrame(), kKnob).center());
                  pushClick(inMargin);
                  // A drag that leaves the frame stays at the world's edge.
                  pushMouse(SDL_MOUSEBUTTONDOWN, onMeadow);
                  pushMouse(SDL_MOUSEMOTION, inMargin);
                  pushMouse(SDL_MOUSEBUTTONUP, inMargin);
                  // A release that another window took leaves no touch behind.
                  pushMouse(SDL_MOUSEBUTTONDOWN, onMeadow);
                  pushMouse(SDL_MOUSEMOTION, onMeadow, /*held=*/false);
                  pushMouse(SDL_MOUSEBUTTONUP, onMeadow);
                  // The wheel turns what is under the pointer, and in the margins nothing.
                  for (const Vec2 point : {inMargin, onMeadow}) {
                      // The wheel event is pushed without a place, so the pointer has to be moved
                      // there first.
                      pushMouse(SDL_MOUSEMOTION, point);
                      push({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1}});
                  }
                  push({.type = SDL_QUIT});
              }),
              0);

    EXPECT_EQ(clicks, 1);
    // In world units. A window pixel is 480 / 420 = 1.14 of them here, so this allows about two
    // pixels for the cut to whole numbers.
    constexpr float kPixel = 2.5f;
    // Two presses but one end: the touch whose release was missed is cancelled, and the clicks on
    // the button and in the margin do not get here.
    EXPECT_THAT(began, testing::ElementsAre(IsNear(Vec2(240, 450), kPixel),
                                            IsNear(Vec2(240, 450), kPixel)));
    // The wide window's margin is left of the world, so x is held at 0. The tall one's is above
    // it, so y is held at 800.
    EXPECT_THAT(ended, testing::ElementsAre(IsNear(wide ? Vec2(0, 450) : Vec2(240, 800), kPixel)));
    EXPECT_THAT(turned, testing::ElementsAre(IsNear(Vec2(240, 450), kPixel)));
}

// Both shapes give a frame of 420 x 700, once with margins of 290 at the sides and once with
// margins of 100 above and below.
INSTANTIATE_TEST_SUITE_P(Windows, FramedWorld,
                         testing::Values(WindowShape{"Wide", {1000, 700}},
                                         WindowShape{"Tall", {420, 900}}),
                         [](const auto& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace engine
