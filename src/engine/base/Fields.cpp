/*
 * Turns the loosely typed values of a property list into engine types, throwing `MalformedAsset`
 * for one that does not fit. The richer readers build on the simpler ones: a size is read as a
 * point, a point as a tuple of two numbers, a colour as a text. Mismatches end in `reject`, which
 * never returns, so the code after a check can rely on it.
 */
#include "engine/base/Fields.h"

#include <charconv>
#include <cstdint>

namespace engine::fields {
namespace {

using Kind = PropertyList::Kind;

constexpr float kLargestNumber = 1e6f;

// An absent value passes, which leaves the caller free to give its fallback.
void expect(const PropertyList& value, Kind kind, std::string_view expected) {
    if (value.isPresent() && value.kind() != kind) reject(value, expected);
}

}  // namespace

// A text "fast" under the key "speed" gives: "speed" ("fast") is not a number.
void reject(const PropertyList& value, std::string_view expected) {
    std::string what = value.key().empty() ? "a value" : '"' + value.key() + '"';
    if (value.kind() == Kind::Text) what += " (\"" + value.text() + "\")";
    throw MalformedAsset{what + " is not " + std::string(expected)};
}

const PropertyList& required(const PropertyList& dictionary, std::string_view key) {
    const PropertyList& value = dictionary[key];
    if (!value.isPresent()) throw MalformedAsset{'"' + std::string(key) + "\" is missing"};
    return value;
}

float number(const PropertyList& value, float fallback) {
    expect(value, Kind::Number, "a number");
    // Negated so that NaN, which fails every comparison, is rejected too.
    if (!(std::abs(value.number()) <= kLargestNumber)) reject(value, "of a sensible size");
    return value.number(fallback);
}

int integer(const PropertyList& value, int fallback) {
    // The bound in `number` keeps the result within an int; halves round away from zero, so 2.5
    // gives 3.
    return value.isPresent() ? static_cast<int>(std::lround(number(value))) : fallback;
}

bool flag(const PropertyList& value, bool fallback) {
    expect(value, Kind::Boolean, "true or false");
    return value.boolean(fallback);
}

const std::string& text(const PropertyList& value) {
    expect(value, Kind::Text, "a text");
    return value.text();
}

Color color(const PropertyList& value, Color fallback) {
    if (!value.isPresent()) return fallback;
    const std::string& code = text(value);
    const std::string full = code.size() == 7 ? code + "ff" : code;
    const char* const end = full.data() + full.size();
    std::uint32_t bits = 0;
    // Stopping short of `end` means a character that is no hex digit.
    if (full.size() != 9 || full[0] != '#' || std::from_chars(&full[1], end, bits, 16).ptr != end) {
        reject(value, "a colour");
    }
    // "#ff8000" becomes "#ff8000ff", so `byte(16)` is 0x80, the green.
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Vec2 point(const PropertyList& value, Vec2 fallback) {
    if (!value.isPresent()) return fallback;
    const auto& pair = tuple(value, 2);
    return {number(pair[0]), number(pair[1])};
}

Size size(const PropertyList& value, Size fallback) {
    const Vec2 extent = point(value, {fallback.width, fallback.height});
    // A negative fallback is rejected here as well.
    if (extent.x < 0 || extent.y < 0) reject(value, "a size");
    return {extent.x, extent.y};
}

const std::vector<PropertyList>& items(const PropertyList& value) {
    if (value.kind() != Kind::Dictionary) expect(value, Kind::Array, "a list");
    return value.items();
}

const std::vector<PropertyList>& tuple(const PropertyList& value, std::size_t length) {
    // Callers may index below `length` unchecked, as `point` does.
    if (value.kind() != Kind::Array || value.items().size() != length) {
        reject(value, "a list of " + std::to_string(length));
    }
    return value.items();
}

}  // namespace engine::fields
