#include "engine/platform/MessageBox.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Whether a display server is there to show a box: without one a box has nowhere to go, and
/// looking for one only fills the terminal with the complaints of the system's libraries.
bool hasDisplayServer() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

/// Video drivers that show nothing on a screen: nobody would be there to close a box.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

bool showMessageBox(const std::string& title, const std::string& text) {
    if (!hasDisplayServer()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("cannot show a box: %s", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    bool shown = false;
    if (driver && !showsNothing(driver)) {
        shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                                         nullptr) == 0;
        if (!shown) log("cannot show a box: %s", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace engine
