#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/PropertyList.h"

namespace engine {

/// Thrown while an asset is read, with what is wrong. `AssetCache` reports it.
struct MalformedAsset {
    std::string reason;
};

/// Checked access to the values of an asset. An absent value gives the fallback; one of the wrong
/// kind, or a number too large to mean anything, throws `MalformedAsset`.
namespace fields {

[[noreturn]] void reject(const PropertyList& value, std::string_view expected);

/// The member itself, which has to be there.
const PropertyList& required(const PropertyList& dictionary, std::string_view key);

float number(const PropertyList& value, float fallback = 0);
int integer(const PropertyList& value, int fallback = 0);
bool flag(const PropertyList& value, bool fallback = false);
const std::string& text(const PropertyList& value);
/// "#rrggbb" or "#rrggbbaa".
Color color(const PropertyList& value, Color fallback = kWhite);
Vec2 point(const PropertyList& value, Vec2 fallback = {});
Size size(const PropertyList& value, Size fallback = {});

/// The members of an array or a dictionary.
const std::vector<PropertyList>& items(const PropertyList& value);
/// The members of an array of exactly this length, which has to be there.
const std::vector<PropertyList>& tuple(const PropertyList& value, std::size_t length);

/// What a table pairs with the text of `value`. An absent value is looked up as "".
template <class T, std::size_t kCount>
T choice(const PropertyList& value, const std::pair<std::string_view, T> (&table)[kCount]) {
    for (const auto& [name, meaning] : table) {
        if (name == text(value)) return meaning;
    }
    reject(value, "a known name");
}

}  // namespace fields

}  // namespace engine
