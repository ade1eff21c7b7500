/*
 * Shows a picture while it works through the preload list, one name per timed call, and then moves
 * on to the home screen. Sounds are only counted off; the names of pictures are added to the
 * cache.
 */
#include "layer/LayerSplash.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layer/LayerMenu.h"
#include "layer/Preload.h"
#include "model/progress/CandyManager.h"
#include "services/PUI.h"

using namespace engine;

bool LayerSplash::init() {
    PUI::of_add_cache("tex/particle_tex");
    // The manager has yet to measure the screen when this is the first scene.
    sprite_background = PUI::of_create_sprite_by_rect(this, {{}, director().visibleSize()},
                                                      "pic_background/background_loading.jpg", 0);
    const preload::List list;
    list_sounds = list.names("sound");
    list_texture = list.names("picture");
    g->pub_magic->of_load();
    after(preload::kSecondsBefore, [this] { of_load_sound(); });
    return true;
}

// Two sounds and three sheets take six calls: five empty the lists, and the sixth schedules
// of_load_end.
void LayerSplash::of_load_sound() {
    if (!list_sounds.empty()) {
        log("Test LayerSplash::of_load_sound list_sounds");
        list_sounds.pop_front();
        after(preload::kSecondsPerSound, [this] { of_load_sound(); });
    } else if (!list_texture.empty()) {
        log("Test LayerSplash::of_load_sound list_texture");
        PUI::of_add_cache(list_texture.front());
        list_texture.pop_front();
        after(preload::kSecondsPerSheet, [this] { of_load_sound(); });
    } else {
        log("Test LayerSplash::of_load_sound ");
        after(preload::kSecondsAfter, [this] { of_load_end(); });
    }
}

void LayerSplash::of_load_end() {
    log("Test LayerSplash::of_load_end");
    // Replaces the scene instead of pushing, so that leaving the home screen cannot lead back
    // here.
    director().replaceScene(LayerMenu::createScene());
}
