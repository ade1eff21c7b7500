#pragma once

#include <list>
#include <string>

#include "engine/input/KeyListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "layer/Preload.h"

/// The home screen, and the first scene. It runs the start-up load, preloads the sprite sheets
/// behind a loading bar and then offers Play. It stays underneath while the game is played.
class LayerMenu : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LayerMenu* create();

    engine::Ref<engine::TouchListener> listener_touch;
    /// How long the two lists were when the preload began.
    float list_sounds_total = 0;
    float list_texture_total = 0;
    /// What is still to be preloaded. A sound only moves the bar on.
    std::list<std::string> list_sounds;
    std::list<std::string> list_texture;
    engine::Node* panel_loading = nullptr;

    // The steps of the start-up, in their order.

    void init2();
    void of_init_buf_list();
    /// Preloads one name.
    void of_load_buf();
    void of_load_buf_end();
    void init_post();

    void on_play();
    void onKey(engine::Key key);

    bool onTouchBegan(const engine::Touch&) { return true; }
    void onTouchMoved(const engine::Touch&) {}
    void onTouchEnded(const engine::Touch&) {}

    // For buttons that the home layout does not have.

    void on_close();
    void on_help() {}
    void on_rank();
    void on_rate();

protected:
    bool init() override;
    void onExit() override;

private:
    /// Read when the screen is made, to decode its sheets ahead, and stepped through later.
    const preload::List preload_list;

    /// Has the pictures of the home screen and of the preload decoded on other threads, and handed
    /// to the graphics card between frames, while the steps wait: a step then only makes its
    /// sheet's mipmaps and adds its frames.
    void decode_ahead();
    void add_logo();
    void show_progress();
    void add_home_layout();
    void add_listeners();
};
