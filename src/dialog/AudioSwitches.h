#pragma once

#include "engine/scene/Node.h"

/// The music and sound switches of a screen. Each is a pair of buttons in one place, of which the
/// second shows while it is off. A toggle takes effect, saves its file and clicks.
struct AudioSwitches {
    engine::Node* button_music = nullptr;
    engine::Node* button_music2 = nullptr;
    engine::Node* button_sound = nullptr;
    engine::Node* button_sound2 = nullptr;

    /// Shows the buttons that match the player's settings.
    void show() const;

    void toggle_menu_music() const;
    void toggle_level_music() const;
    /// Its click plays under the old setting, so it is heard when sound goes off.
    void toggle_sound() const;
};
