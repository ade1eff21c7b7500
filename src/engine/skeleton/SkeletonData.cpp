/*
 * Builds a skeleton from a JSON file and an atlas, turning the names by which its parts refer to
 * each other into indexes. The order of reading matters: pictures come from the atlas first, then
 * bones, slots, skins and animations, because each stage looks names up in lists filled before it.
 * Those indexes are positions in the vectors, so reordering a list after loading would break them.
 * A name that cannot be found throws MalformedAsset, which ends the reading.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/AssetCache.h"
#include "engine/render/Sheet.h"

namespace engine {

namespace {

using namespace fields;

// Searches from the front, so the first of several entries with the same name wins.
template <class Named>
int indexOf(const std::vector<Named>& all, const std::string& name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) throw MalformedAsset{"there is no \"" + name + '"'};
    return static_cast<int>(found - all.begin());
}

// Only an empty name gives kNone; a name that is given but unknown still throws.
template <class Named>
int indexOrNone(const std::vector<Named>& all, const std::string& name) {
    return name.empty() ? SkeletonData::kNone : indexOf(all, name);
}

SkeletonData::Placement readPlacement(const PropertyList& content) {
    return {point(content["position"]), number(content["rotation"]),
            point(content["scale"], {1, 1})};
}

SkeletonData::Slot readSlot(const PropertyList& content, const SkeletonData& data) {
    // Clamped before the narrowing cast, which would otherwise wrap: 300 becomes 255 here, not 44.
    const int opacity = std::clamp(integer(content["opacity"], 255), 0, 255);
    return {.name = text(content["name"]),
            .bone = indexOf(data.bones, text(content["bone"])),
            .picture = indexOrNone(data.pictures, text(content["picture"])),
            .transform = readPlacement(content).transform(),
            .anchor = point(content["anchor"], {0.5f, 0.5f}),
            .color = kWhite.withAlpha(static_cast<std::uint8_t>(opacity)),
            .blend = flag(content["additive"]) ? Blend::Additive : Blend::Normal};
}

SkeletonData::Skin readSkin(const PropertyList& content, const SkeletonData& data) {
    SkeletonData::Skin skin;
    // The picture to replace must exist, but its replacement may be empty, which stores kNone. If
    // a picture is listed twice, the later entry overwrites the earlier.
    for (const PropertyList& replacement : items(content)) {
        skin[indexOf(data.pictures, replacement.key())] =
            indexOrNone(data.pictures, text(replacement));
    }
    return skin;
}

template <class Named>
std::vector<SkeletonAnimation::Part> readParts(const PropertyList& tracks,
                                               const std::vector<Named>& targets,
                                               const SkeletonData& data) {
    std::vector<SkeletonAnimation::Part> parts;
    for (const PropertyList& content : items(tracks)) {
        Track track(content,
                    [&](const std::string& name) { return indexOrNone(data.pictures, name); });
        // Looked up while the track is still whole, as the next line moves it away.
        const auto index = static_cast<std::size_t>(indexOf(targets, track.target()));
        parts.push_back({index, std::move(track)});
    }
    return parts;
}

void readSkeleton(const PropertyList& content, SkeletonData& data) {
    for (const PropertyList& bone : items(required(content, "bones"))) {
        // Looked up before this bone is added, so a parent must stand earlier in the file. The
        // third bone can only have parent 0, 1 or kNone, which rules out cycles.
        const int parent = indexOrNone(data.bones, text(bone["parent"]));
        data.bones.push_back({text(bone["name"]), parent, readPlacement(bone)});
    }
    for (const PropertyList& slot : items(content["slots"]))
        data.slots.push_back(readSlot(slot, data));
    for (const PropertyList& skin : items(content["skins"]))
        data.skins[skin.key()] = readSkin(skin, data);
    for (const PropertyList& animation : items(content["animations"])) {
        // A negative length counts as 0.
        data.animations.push_back({animation.key(), std::max(0.f, number(animation["seconds"])),
                                   readParts(animation["bones"], data.bones, data),
                                   readParts(animation["slots"], data.slots, data)});
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view jsonFile,
                                                       std::string_view atlasFile) {
    // The key names both files, so one JSON file used with two atlases gives two separate
    // skeletons.
    const std::string both = std::string(jsonFile) + " with " + std::string(atlasFile);
    return AssetCache<const SkeletonData>::get(both, [&]() -> std::shared_ptr<SkeletonData> {
        const std::optional<PropertyList> content = PropertyList::loadJson(jsonFile);
        const std::shared_ptr<const Sheet> atlas = content ? Sheet::load(atlasFile) : nullptr;
        if (!atlas) return nullptr;

        auto data = std::make_shared<SkeletonData>();
        data->file = jsonFile;
        for (const auto& [name, rect] : atlas->frames) {
            data->pictures.push_back({name, {atlas->texture, rect}});
        }
        readSkeleton(*content, *data);
        return data;
    });
}

}  // namespace engine
