#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Application.h"

namespace engine {

/// Runs an application with a window and sound until the window is closed or the director ends.
/// Returns the program's exit status.
int runOnDesktop(Application& application, WindowOptions options);

}  // namespace engine
