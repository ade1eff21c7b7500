#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// The size a PNG or JPEG file states, without decoding it. Nothing when it is neither, or is cut
/// off.
std::optional<Size> imageSize(std::string_view bytes);

/// Nothing when the bytes cannot be decoded; `error` then says why. Any thread may call it.
std::optional<Image> decodeImage(std::string_view bytes, std::string& error);

/// Writes a PNG file, making its folder if need be.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
