/*
 * Particle files are read into settings that are cached and shared as constant data. Three readers
 * each fill their own part of one object, and fields that must be given are checked as they are
 * read. A missing file or picture gives null, while malformed values throw out of readSettings,
 * which does not catch them.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/base/AssetCache.h"
#include "engine/render/Sheet.h"

namespace engine {

namespace {

using namespace fields;

// The pair is a value and how far it may stray either way. The sign of the second is dropped, so
// 3, -1 means 2 to 4. Particle::longestLife relies on this, as a negative variance would make its
// sum too short.
Varied varied(const PropertyList& value) {
    const Vec2 pair = point(value);
    return {pair.x, std::abs(pair.y)};
}

void readEmission(const PropertyList& content, ParticleSettings& settings) {
    settings.total = integer(required(content, "total"));
    settings.duration = number(content["duration"]);
    settings.rate = number(content["rate"]);
    settings.life = varied(required(content, "life"));
    settings.trail = flag(content["trail"]);
    settings.warm = flag(content["warm"]);
    // Only the middle value must be above zero. A variance larger than it is cut down later, in
    // lifeOf.
    if (settings.life.value <= 0) reject(content["life"], "a length of time");
}

void readMotion(const PropertyList& content, ParticleSettings& settings) {
    settings.spread = point(content["spread"]);
    settings.angle = varied(content["angle"]);
    settings.radius = varied(content["radius"]);
    settings.speed = varied(content["speed"]);
    settings.drag = number(content["drag"]);
    settings.gravity = point(content["gravity"]);
    settings.swirl = varied(content["swirl"]);
    settings.sway = varied(content["sway"]);
    settings.rotation = varied(content["rotation"]);
    settings.spin = varied(content["spin"]);
}

void readLooks(const PropertyList& content, ParticleSettings& settings) {
    settings.startSize = varied(content["start_size"]);
    // Left unset, this tells Particle::at to keep the rolled start size for the whole life, which
    // a second roll would not do.
    if (content["end_size"].isPresent()) settings.endSize = varied(content["end_size"]);
    settings.startColor = color(content["start_colour"]);
    // The start colour must be read first, as it is the default here.
    settings.endColor = color(content["end_colour"], settings.startColor);
    for (const PropertyList& tint : items(content["colours"]))
        settings.colors.push_back(color(tint));
    settings.fadeIn = number(content["fade_in"]);
    settings.fadeOut = number(content["fade_out"]);
    settings.blend = flag(content["additive"]) ? Blend::Additive : Blend::Normal;
    settings.picture = loadPicture(text(required(content, "picture")));
}

std::shared_ptr<ParticleSettings> readSettings(std::string_view file) {
    const std::optional<PropertyList> content = PropertyList::load(file);
    if (!content) return nullptr;
    auto settings = std::make_shared<ParticleSettings>();
    readEmission(*content, *settings);
    readMotion(*content, *settings);
    readLooks(*content, *settings);
    // Unlike a sprite in a layout, a particle system without its picture counts as unusable.
    return settings->picture.texture ? settings : nullptr;
}

}  // namespace

std::shared_ptr<const ParticleSettings> ParticleSettings::load(std::string_view file) {
    return AssetCache<const ParticleSettings>::get(file, [file] { return readSettings(file); });
}

}  // namespace engine
