#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Application.h"

namespace engine {

/// Runs an application in a window until that is closed or the director is told to end. Returns
/// the program's exit status.
int runOnDesktop(Application& application, WindowOptions options);

}  // namespace engine
