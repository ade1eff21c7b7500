/*
 * Finds the nodes of a map that name an animation file, starts their looping timelines and
 * registers them for culling. Init walks the tree once, and Animate records each prop with its
 * parent. That record lets onExit detach the props and onEnter attach them again, so Init has to
 * run before either has an effect.
 */
#include "layer/CtrlWorldMapAnimations.h"

#include <algorithm>
#include <optional>

#include "Common/Node/NodeTraversal.h"
#include "Common/Node/NodeUserDataHelper.h"
#include "engine/layout/Layout.h"
#include "services/PUI.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Rect kOwnAnimationRect{-256, -256, 512, 512};
constexpr float kNewPropWidth = 1024;
constexpr Vec2 kRectMargin{400, 400};

std::optional<std::string> FileNamedBy(const KeyValueGroup& group, const std::string& key) {
    const auto entry = group.m_Values.find(key);
    if (entry == group.m_Values.end()) return std::nullopt;
    const std::string& name = entry->second;
    // Both "boat" and "boat.csb" give "boat.csb".
    return name.find(".csb") == std::string::npos ? name + ".csb" : name;
}

Vec2 WorldAnchorOf(const Node* node) {
    return node->toWorld(node->anchorInPoints());
}

}  // namespace

void CtrlWorldMapAnimations::Init(Node* root) {
    NodeTraversal::TraverseAll(root, [this](Node* node) { CheckNode(node); });
}

void CtrlWorldMapAnimations::CheckNode(Node* node) {
    const KeyValueGroup group = NodeUserDataHelper::GetKvg(node);
    if (const auto file = FileNamedBy(group, "CsbFilePath")) {
        Animate(node, *file);
        m_Culling.Add(node, kOwnAnimationRect);
    }
    if (const auto file = FileNamedBy(group, "CsbFilePathNew")) {
        Node* const prop = engine::loadLayout(*file);
        if (!prop) return;
        node->addChild(prop);
        // The child must be attached by now, because Animate records its parent.
        Animate(prop, *file);
        // Measuring after the child is added lets its nodes count. Only the vertical extent is
        // used; the width is fixed and runs from -512 to 512 about the node.
        const Rect measured = GetNodeRect(node);
        m_Culling.Add(node,
                      {-kNewPropWidth / 2, measured.minY(), kNewPropWidth, measured.size.height});
    }
}

void CtrlWorldMapAnimations::Animate(Node* prop, const std::string& file) {
    PUI::of_loop_timeline(prop, file, "Show");
    // The record keeps the prop alive but not its parent, which must still exist when onEnter uses
    // it.
    m_Parents[prop] = {prop, prop->parent()};
}

void CtrlWorldMapAnimations::onEnter() {
    for (const auto& [prop, attachment] : m_Parents) {
        if (!prop->parent() && attachment.parent) attachment.parent->addChild(prop);
    }
}

void CtrlWorldMapAnimations::onExit() {
    for (auto& [prop, attachment] : m_Parents) {
        // A prop that is already out of the tree keeps the parent noted earlier.
        if (!prop->parent()) continue;
        attachment.parent = prop->parent();
        prop->removeFromParent(/*cleanup=*/false);
    }
}

Rect GetNodeRect(Node* node) {
    const Vec2 base = WorldAnchorOf(node);
    // The box grows from the node's own anchor. If the only other anchor lies 100 right and 300
    // up, the margins make it run from -400 to 500 across and from -400 to 700 up.
    Vec2 low;
    Vec2 high;
    NodeTraversal::TraverseAll(node, [&](const Node* each) {
        const Vec2 offset = WorldAnchorOf(each) - base;
        low = {std::min(low.x, offset.x), std::min(low.y, offset.y)};
        high = {std::max(high.x, offset.x), std::max(high.y, offset.y)};
    });
    return Rect::spanning(low - kRectMargin, high + kRectMargin);
}
