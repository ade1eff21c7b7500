/*
 * Starts the game on the engine's director and follows the app between foreground and background.
 * Launching prepares the view, frame interval and design resolution before the menu scene is
 * created. Going to the background halts animation and sound whatever the settings are, while
 * coming back consults them.
 */
#include "app/AppDelegate.h"

#include "Common/Audio.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "layer/LayerMenu.h"
#include "model/progress/CandyManager.h"
#include "services/StatisticalUmeng.h"
#include "services/Win32Feature.h"

using engine::director;

namespace {

constexpr engine::Size kDesignResolution{480, 800};
constexpr float kFrameSeconds = 1.f / 60;

}  // namespace

engine::SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    // A view that is already set is kept; otherwise a window is opened here with this class's
    // surface format.
    if (!director().view()) {
        director().setView(engine::Window::open({.title = "My Game", .format = surfaceFormat()}));
    }
    engine::log("TolvaneVer : %s", engine::kVersion);
    director().setFrameInterval(kFrameSeconds);
    Win32Feature::Init();
    director().setDesignResolution(kDesignResolution);
    director().replaceScene(LayerMenu::createScene());
    return true;
}

void AppDelegate::onBackground() {
    director().stopAnimation();
    engine::music::pause();
    engine::audio::pauseAll();
    // From here on `g` has to be set, as `onForeground` reads it as well.
    g->pub_magic->of_send_push_second();
    StatisticalUmeng::GetInstance()->applicationDidEnterBackground();
}

void AppDelegate::onForeground() {
    director().startAnimation();
    // Music was paused without a look at the setting, so a player who turned it off must not hear
    // it return.
    if (g->ib_music) engine::music::resume();
    if (Audio::GetInstance()->GetBgEnabled()) engine::audio::resumeAll();
    StatisticalUmeng::GetInstance()->applicationWillEnterForeground();
}

std::unique_ptr<engine::Application> pelmorank_app_init() {
    engine::log("main: %s", __func__);
    return std::make_unique<AppDelegate>();
}
