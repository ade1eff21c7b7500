#pragma once

#include "dialog/AudioSwitches.h"
#include "dialog/DialogPub.h"

/// A dialog whose layout has the music and sound switches.
class DialogWithSwitches : public DialogPub {
protected:
    void bind_switches() {
        switches.button_music = bind("button_music", &DialogWithSwitches::on_music);
        switches.button_music2 = bind("button_music2", &DialogWithSwitches::on_music);
        switches.button_sound = bind("button_sound", &DialogWithSwitches::on_sound);
        switches.button_sound2 = bind("button_sound2", &DialogWithSwitches::on_sound);
    }

    virtual void on_music() = 0;
    void on_sound() { switches.toggle_sound(); }

    AudioSwitches switches;
};
