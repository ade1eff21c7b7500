#pragma once

#include <list>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

/// A first scene that preloads behind a picture and then hands over to the home screen. The game
/// starts without it, as the home screen does the same work.
class LayerSplash : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    static LayerSplash* create() { return engine::make<LayerSplash>(); }

protected:
    bool init() override;

private:
    /// Takes one name off the lists.
    void of_load_sound();
    void of_load_end();

    engine::Sprite* sprite_background = nullptr;
    /// What is still to be preloaded. A sound only takes its time.
    std::list<std::string> list_sounds;
    std::list<std::string> list_texture;
};
