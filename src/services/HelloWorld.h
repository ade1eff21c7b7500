#pragma once

#include "engine/scene/Scene.h"

/// An empty screen to start a new one from.
class HelloWorld : public engine::Layer {
public:
    static engine::Scene* createScene() {
        return engine::Scene::create(engine::make<HelloWorld>());
    }

    bool init() override { return Layer::init(); }
    void startLogin() {}
};
