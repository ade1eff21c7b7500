/*
 * A track holds the sorted keys of one property and works out its value at a given time. The
 * constructor reads and checks the keys, and spanAt then finds the two around a time for the three
 * value methods to use. Which value method makes sense depends on the property.
 */
#include "engine/layout/Track.h"

#include "engine/base/Fields.h"

namespace engine {

namespace {

using enum Track::Property;

constexpr std::pair<std::string_view, Track::Property> kProperties[] = {
    {"x", X},
    {"y", Y},
    {"scale_x", ScaleX},
    {"scale_y", ScaleY},
    {"rotation", Rotation},
    {"opacity", Opacity},
    {"tint", Tint},
    {"visible", Visible},
    {"picture", Picture},
};

}  // namespace

Track::Track(const PropertyList& content, const PictureIndex& pictureIndex)
    : target_(fields::text(content["target"])),
      property_(fields::choice(content["property"], kProperties)) {
    for (const PropertyList& key : fields::items(content["keys"])) {
        keys_.push_back(readKey(key, pictureIndex));
    }
    // spanAt needs at least one key and ascending times. Equal times are allowed and make a jump,
    // where the later key wins.
    if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::time)) {
        throw MalformedAsset{"the keys of \"" + target_ + "\" are missing or out of order"};
    }
}

Track::Key Track::readKey(const PropertyList& content, const PictureIndex& pictureIndex) const {
    const auto& parts = fields::tuple(content, 3);
    const PropertyList& value = parts[1];
    Key key{fields::number(parts[0]), readEase(parts[2])};
    if (property_ == Tint) {
        key.color = fields::color(value);
    } else if (property_ == Visible) {
        key.number = fields::flag(value);
    } else if (property_ == Picture) {
        key.number = static_cast<float>(pictureIndex(fields::text(value)));
    } else {
        key.number = fields::number(value);
    }
    return key;
}

// With keys at 0, 10 and 30, time 15 lies between the last two, and the ease of the key at 30 gets
// 5 / 20 = 0.25. The chosen key lies strictly after the time and the one before it does not, so
// the division is never by zero.
Track::Span Track::spanAt(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return {keys_.front(), keys_.front(), 0};
    if (next == keys_.end()) return {keys_.back(), keys_.back(), 0};
    const Key& from = next[-1];
    return {from, *next, next->ease((time - from.time) / (next->time - from.time))};
}

float Track::numberAt(float time) const {
    const Span span = spanAt(time);
    return mix(span.from.number, span.to.number, span.progress);
}

Color Track::colorAt(float time) const {
    const Span span = spanAt(time);
    return mix(span.from.color, span.to.color, span.progress);
}

int Track::choiceAt(float time) const {
    // Holds the earlier key's value until the next key is reached, whatever the ease.
    return static_cast<int>(spanAt(time).from.number);
}

}  // namespace engine
