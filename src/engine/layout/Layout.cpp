/*
 * A layout file becomes a node tree by walking its content depth first: make the node, set its
 * common fields, add its children, then start the timelines it names. A child of type "layout"
 * pulls in another file, whose root node takes the place of that child. Failures deeper down
 * travel up as MalformedAsset to loadLayout, which reports them and gives null, so one unusable
 * node fails the whole tree.
 */
#include "engine/layout/Layout.h"

#include "engine/base/Assets.h"
#include "engine/base/Fields.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/NodeReaders.h"
#include "engine/layout/Timeline.h"

namespace engine {

namespace {

using Repeat = Timeline::Repeat;

// Layouts can nest one another, and so themselves.
constexpr int kDeepest = 64;
// The depth limit alone is not enough, since a layout that nests itself twice doubles with each
// round. A nested layout counts twice and takes two levels, once for the entry and once for its
// root.
constexpr int kMostNodes = 20'000;

constexpr std::pair<std::string_view, Repeat> kRepeats[] = {{"once", Repeat::Once},
                                                            {"loop", Repeat::Loop}};

// Playing before running is fine: play only records the state while no nodes are bound, and
// startWithTarget then shows the first frame.
void startTimeline(Node& node, std::shared_ptr<const TimelineData> data, Repeat repeat) {
    Timeline* const timeline = make<Timeline>(std::move(data));
    timeline->playFrom(0, repeat);
    node.run(timeline);
}

/// Builds one node tree, with the layouts nested in it.
class LayoutBuilder {
public:
    Node* build(LayoutFile& file, const PropertyList& content, int depth) {
        if (depth > kDeepest || ++nodes_ > kMostNodes) throw MalformedAsset{"it does not end"};

        const bool isNested = fields::text(content["type"]) == "layout";
        Node* const node = isNested ? buildNested(content, depth) : createNodeOfType(content);
        if (!node) throw MalformedAsset{"a file of \"" + content["name"].text() + "\" is unusable"};

        // For a nested layout this runs on that file's root, so fields given by the outer entry
        // override the root's own, and absent ones leave them alone.
        readCommonFields(content, *node);
        for (const PropertyList& child : fields::items(content["children"])) {
            node->addChild(build(file, child, depth + 1));
        }
        // This follows the children because a timeline finds its nodes by name in the tree below
        // its target.
        for (const auto& [key, repeat] : kRepeats) {
            if (content[key].isPresent())
                startTimeline(*node, file.timelineOf(content[key]), repeat);
        }
        return node;
    }

private:
    Node* buildNested(const PropertyList& content, int depth) {
        // This pointer keeps the file, and so the content that build reads by reference, alive
        // through the recursion.
        const auto file = LayoutFile::load(fields::text(fields::required(content, "file")));
        if (!file) return nullptr;
        Node* const node = build(*file, file->root(), depth + 1);
        if (content["play"].isPresent()) {
            startTimeline(*node, file->timeline(), fields::choice(content["play"], kRepeats));
        }
        return node;
    }

    int nodes_ = 0;
};

}  // namespace

Node* loadLayout(std::string_view file) {
    const std::shared_ptr<LayoutFile> layout = LayoutFile::load(file);
    if (!layout) return nullptr;
    try {
        return LayoutBuilder().build(*layout, layout->root(), 0);
    } catch (const MalformedAsset& error) {
        reportAssetError(file, error.reason);
        return nullptr;
    }
}

}  // namespace engine
