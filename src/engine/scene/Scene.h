#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree that the director can put on stage.
class Scene : public Layer {
public:
    /// A scene that holds `content`, if there is any, as its only child.
    static Scene* create(Node* content = nullptr) {
        Scene* const scene = make<Scene>();
        scene->addChild(content);
        return scene;
    }
};

}  // namespace engine
