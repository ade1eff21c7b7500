/*
 * Keeps three things in step when the player flips a switch: the setting in `g`, its saved file
 * and the `Audio` object's own switch. Each toggle ends with the buttons matching the setting.
 */
#include "dialog/AudioSwitches.h"

#include "Common/Audio.h"
#include "engine/audio/MusicPlayer.h"
#include "model/progress/CandyManager.h"
#include "model/progress/SavedValues.h"
#include "services/PF.h"

namespace {

/// Inverts a setting, saves it and gives its new state.
bool toggle(bool& setting, const std::string& file) {
    setting = !setting;
    PF::save_string(file, saved::flag_text(setting));
    return setting;
}

}  // namespace

// All four buttons have to be set, as none is checked for null; the toggles call this too.
void AudioSwitches::show() const {
    button_music->setVisible(g->ib_music);
    button_music2->setVisible(!g->ib_music);
    button_sound->setVisible(g->ib_sound);
    button_sound2->setVisible(!g->ib_sound);
}

void AudioSwitches::toggle_menu_music() const {
    Audio* const audio = Audio::GetInstance();
    if (toggle(g->ib_music, "ib_music")) audio->PlayBackground("music_menu", true);
    audio->SetBgEnabled(g->ib_music);
    audio->Play("button_clicked");
    show();
}

void AudioSwitches::toggle_level_music() const {
    Audio* const audio = Audio::GetInstance();
    // `toggle` has already inverted and saved the setting, so this branch is the one for music
    // just turned on.
    if (toggle(g->ib_music, "ib_music")) {
        g->play_music("music/music_gaming.mp3");
        audio->SetBgEnabled(true);
        audio->PlayBackground("music_gaming", true);
    } else {
        audio->SetBgEnabled(false);
        engine::music::stop();
    }
    audio->Play("button_clicked");
    show();
}

void AudioSwitches::toggle_sound() const {
    Audio* const audio = Audio::GetInstance();
    // This changes only the setting and its file; `Audio` keeps its old state until the last line.
    toggle(g->ib_sound, "ib_sound");
    show();
    audio->Play("button_clicked");
    audio->SetEffectEnabled(g->ib_sound);
}
