#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// Nodes that a panel goes on working with, added to `parent`. They are never null: where an asset
/// is missing a blank stands in, in the place that the node would have had, so that the level shows
/// a gap and can still be played.
namespace sure {

/// `made`, or else a blank added to `parent` at `at`.
template <class T>
T* or_blank(T* made, engine::Node* parent, engine::Vec2 at = {}, int z = 0) {
    if (made) return made;
    T* const blank = engine::make<T>();
    blank->setPosition(at);
    parent->addChild(blank, z);
    return blank;
}

engine::Sprite* picture(engine::Node* parent, engine::Vec2 at, std::string_view file, int z);
/// A picture stretched to fill a rectangle. Its blank fills the rectangle too; given the picture's
/// own size, it is that large and stretched as the picture would be, so that what is added to it
/// lands where it would on the picture.
engine::Sprite* fitted(engine::Node* parent, const engine::Rect& rect, std::string_view file, int z,
                       engine::Size picture_size = {});
/// A picture stretched to a size.
engine::Sprite* sized(engine::Node* parent, engine::Vec2 at, engine::Size size,
                      std::string_view file, int z);
/// A frame of a loaded sheet.
engine::Sprite* frame(engine::Node* parent, engine::Vec2 at, std::string_view name, int z);
/// A label in the common digits.
engine::Label* number(engine::Node* parent, engine::Vec2 at, float scale, int z,
                      const std::string& text = "0");

}  // namespace sure
