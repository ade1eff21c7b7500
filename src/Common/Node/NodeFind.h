#pragma once

#include <string_view>

#include "engine/base/Assets.h"
#include "engine/scene/Node.h"

class NodeFind {
public:
    /// The shallowest node of that name, `root` itself included; null when there is none.
    static engine::Node* FindNodeByNameBfs(engine::Node* root, std::string_view name);

    /// The same search for a node that the layout has to have. Never null: see `OrStandIn`.
    template <class T = engine::Node>
    static T* Require(engine::Node* root, std::string_view name) {
        return OrStandIn<T>(FindNodeByNameBfs(root, name), root, name);
    }

    /// What a search found, if that is a `T`. Otherwise the layout is broken: that is reported,
    /// and a hidden blank under `root` stands in, so that the screen lacks one widget and lives.
    template <class T>
    static T* OrStandIn(engine::Node* found, engine::Node* root, std::string_view name) {
        if (auto* const node = dynamic_cast<T*>(found)) return node;

        engine::reportAssetError(name, "the layout has no such node of the kind needed");
        T* const blank = engine::make<T>();
        blank->setVisible(false);
        if (root) root->addChild(blank);
        return blank;
    }
};
