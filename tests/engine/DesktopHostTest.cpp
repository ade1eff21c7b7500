#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/DesktopHost.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

/// An application whose world is twice as large as its window.
class DesktopHost : public testing::Test, public Application {
protected:
    int run(std::function<void(Scene&)> setUp) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setUp_ = std::move(setUp);
        return runOnDesktop(*this, {.size = {60, 100}, .offscreen = true});
    }

    bool onLaunch() override {
        director().setDesignResolution({120, 200});
        director().replaceScene(Scene::create());
        director().changeScene();
        director().runningScene()->schedule("count", 0, [this](float) { ++frames; });
        setUp_(*director().runningScene());
        return true;
    }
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
        TouchListener* const listener = TouchListener::create();
        listener->onBegan = [](const Touch&) { return true; };
        listener->onEnded = [&](const Touch& ended) { touch = ended; };
        scene.addListener(listener);
        scene.addListener(KeyListener::create([&](Key key) { heard += std::to_string(int(key)); }));

        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 6, .y = 10}});
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 75}});
        push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
        push({.type = SDL_QUIT});
    });
    EXPECT_EQ(status, 0);
    EXPECT_THAT(touch.startLocation, IsAbout(12, 180));
    EXPECT_THAT(touch.location, IsAbout(60, 50));
    EXPECT_EQ(heard, "6");
}

TEST_F(DesktopHost, MakesNoFrameWhileMinimised) {
    std::jthread player;
    run([&](Scene& scene) {
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        scene.after(0, [] { director().end(); });
        player = std::jthread([] {
            std::this_thread::sleep_for(100ms);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    });
    EXPECT_EQ(heard, " background@0 foreground@0");
}

TEST_F(DesktopHost, MakesNoMoreThanSixtyFramesASecond) {
    run([](Scene& scene) { scene.after(0.5f, [] { director().end(); }); });
    EXPECT_LE(frames, 33);
}

TEST_F(DesktopHost, SaysInOneLineThatThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const LogCapture log;
    EXPECT_NE(runOnDesktop(*this, {}), 0);
    EXPECT_EQ(log.text(), "cannot open a window: there is no display\n");
}

}  // namespace
