#pragma once

#include <unordered_map>

#include "Common/Node/NodeInvisibilityCulling.h"
#include "engine/scene/Node.h"

/// Brings the props of one world map to life. A node of the layout is a prop when its custom
/// properties name an animation file: "CsbFilePath" is played on the node itself, "CsbFilePathNew"
/// on a new child built from that file.
class CtrlWorldMapAnimations {
public:
    void Init(engine::Node* root);
    void CheckNode(engine::Node* node);

    /// Puts back the props that `onExit` took out of the tree.
    void onEnter();
    void onExit();
    /// Takes the props that are off the screen out of the tree, and puts the others back.
    void CullInvisibility() { m_Culling.Update(); }

private:
    /// Keeps a prop alive while it is out of the tree.
    struct Attachment {
        engine::Ref<engine::Node> prop;
        engine::Node* parent = nullptr;
    };

    void Animate(engine::Node* prop, const std::string& file);

    std::unordered_map<engine::Node*, Attachment> m_Parents;
    NodeInvisibilityCulling m_Culling;
};

/// A generous box around the anchors of a node's tree, relative to the node's own anchor.
engine::Rect GetNodeRect(engine::Node* node);
