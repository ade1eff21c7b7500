#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine {

class PropertyList;

/// The named rectangles of one texture: a sprite sheet, a skeleton's atlas or a font's glyphs.
struct Sheet {
    /// Null when the file or its picture is missing or broken.
    static std::shared_ptr<const Sheet> load(std::string_view file);
    /// Starts decoding its picture on a worker thread, as `Texture::decodeAhead` does, and keeps
    /// what it read of the file for `load`. A sheet that cannot be read is left for `load` to
    /// report.
    static void decodeAhead(std::string_view file, bool drawnAtOnce = false);
    /// From the content of `file`. Null when its picture is unusable; throws `MalformedAsset`.
    static std::shared_ptr<const Sheet> read(const PropertyList& content, std::string_view file);

    std::optional<SpriteFrame> frame(std::string_view name) const;

    Ref<Texture> texture;
    std::map<std::string, Rect, std::less<>> frames;
};

/// A picture file, or a frame given as "sheet.plist#name". When it is missing, that is reported and
/// the frame has no texture.
SpriteFrame loadPicture(std::string_view reference);

}  // namespace engine
