#pragma once

#include <memory>

#include "engine/scene/Application.h"

/// The application: opens the home screen, and pauses the game while it is in the background.
class AppDelegate : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

/// A host's first call into the library. It gives the application for the host to run.
std::unique_ptr<engine::Application> pelmorank_app_init();
