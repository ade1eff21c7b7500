#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"

/// The frames of all loaded sheets, by name.
namespace engine::sheets {

/// Adds the frames that a ".plist" file lists, unless it was loaded before. A frame keeps the
/// first picture it was given. False when the sheet is missing or broken.
bool load(std::string_view file);
/// The same for a sheet that stays on the graphics card from scene to scene.
void preload(std::string_view file);
/// Loads a sheet if need be, and readies its picture now for drawing at any size.
void ready(std::string_view file);
/// Lets a loaded sheet's picture leave the graphics card with the next scene that does not draw it.
void letGo(std::string_view file);

/// A frame that has to be there: its absence is an asset error, and gives null.
const SpriteFrame* frame(std::string_view name);
bool hasFrame(std::string_view name);

void clear();

}  // namespace engine::sheets
