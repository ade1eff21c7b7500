/*
 * Turns property lists that name rectangles of one picture into shared sheets, kept in an asset
 * cache. `decodeAhead` parses a file early, starts its picture decoding and parks the parsed
 * content in a map; a later `load` takes it from there, or reads the file itself when nothing was
 * parked. `read` loads the texture before the frames, because their rectangles are checked against
 * its size.
 */
#include "engine/render/Sheet.h"

#include "engine/base/AssetCache.h"
#include "engine/base/Files.h"

namespace engine {

namespace {

std::string folderOf(std::string_view file) {
    // Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is added, so the folder is
    // empty; "ui/menu.plist" gives "ui/".
    return std::string(file.substr(0, file.rfind('/') + 1));
}

Rect readFrame(const PropertyList& value, Size textureSize) {
    const auto& numbers = fields::tuple(value, 4);
    const Rect rect(fields::number(numbers[0]), fields::number(numbers[1]),
                    fields::number(numbers[2]), fields::number(numbers[3]));
    const Rect whole({}, textureSize);
    const bool hasArea = rect.size.width >= 1 && rect.size.height >= 1;
    // The origin and the far corner both have to lie in the picture, which puts all of the upright
    // rectangle between them inside it.
    if (!hasArea || !whole.contains(rect.origin) || !whole.contains({rect.maxX(), rect.maxY()})) {
        fields::reject(value, "a part of the picture");
    }
    return rect;
}

using Contents = std::map<std::string, PropertyList, std::less<>>;

/// What `decodeAhead` read of each sheet, until `load` makes the sheet of it, so that a sheet's
/// file is read once.
Contents& readAhead() {
    static Contents* const contents = [] {
        onClearAssetCaches([] { readAhead().clear(); });
        return new Contents;
    }();
    return *contents;
}

std::optional<PropertyList> takeReadAhead(std::string_view file) {
    const auto found = readAhead().find(file);
    if (found == readAhead().end()) return PropertyList::load(file);
    // The content is moved out before `erase` destroys the entry that holds it.
    PropertyList content = std::move(found->second);
    readAhead().erase(found);
    return content;
}

}  // namespace

std::shared_ptr<const Sheet> Sheet::load(std::string_view file) {
    return AssetCache<const Sheet>::get(file, [file] {
        const std::optional<PropertyList> content = takeReadAhead(file);
        return content ? read(*content, file) : nullptr;
    });
}

void Sheet::decodeAhead(std::string_view file, bool drawnAtOnce) {
    // Content parked for a sheet that is already cached would wait for a `load` that has no need
    // of it.
    if (AssetCache<const Sheet>::contains(file) || readAhead().contains(file)) return;
    const std::optional<std::string> xml = files::read(files::assetPath(file));
    std::string error;
    std::optional<PropertyList> content = xml ? PropertyList::parse(*xml, error) : std::nullopt;
    if (!content) return;
    const std::string& picture = (*content)["texture"].text();
    // This comes before `content` is moved into the map, as `picture` may refer into it.
    if (!picture.empty()) Texture::decodeAhead(folderOf(file) + picture, drawnAtOnce);
    readAhead().emplace(file, std::move(*content));
}

std::shared_ptr<const Sheet> Sheet::read(const PropertyList& content, std::string_view file) {
    const PropertyList& frames = fields::required(content, "frames");
    Sheet sheet{Texture::load(folderOf(file) + fields::text(fields::required(content, "texture")))};
    if (!sheet.texture) return nullptr;
    for (const PropertyList& frame : fields::items(frames)) {
        // When a name occurs twice, `emplace` keeps the first rectangle.
        sheet.frames.emplace(frame.key(), readFrame(frame, sheet.texture->size()));
    }
    return std::make_shared<Sheet>(std::move(sheet));
}

std::optional<SpriteFrame> Sheet::frame(std::string_view name) const {
    const auto found = frames.find(name);
    if (found == frames.end()) return std::nullopt;
    return SpriteFrame{texture, found->second};
}

SpriteFrame loadPicture(std::string_view reference) {
    // "ui/menu.plist#play" is split into the sheet "ui/menu.plist" and the frame "play"; without a
    // mark the reference is a picture of its own.
    const std::size_t mark = reference.find('#');
    if (mark == std::string_view::npos) return SpriteFrame::load(reference).value_or(SpriteFrame());

    const std::shared_ptr<const Sheet> sheet = Sheet::load(reference.substr(0, mark));
    if (!sheet) return {};
    const std::optional<SpriteFrame> frame = sheet->frame(reference.substr(mark + 1));
    if (!frame) reportAssetError(reference, "the sheet has no such frame");
    return frame.value_or(SpriteFrame());
}

}  // namespace engine
