#include "engine/platform/Margins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

/// How many colours are taken along an edge of the frame. Few, so that a margin is a glow of the
/// scene's colours and no smear of what lies at its edge.
constexpr int kBands = 8;
/// How far into the frame an edge's colours are taken from, as a share of the frame's breadth.
constexpr float kEdgeDepth = 0.06f;
/// How bright a margin is beside the frame, and at the edge of the surface.
constexpr float kNearShade = 0.7f;
constexpr float kFarShade = 0.38f;

/// A colour at a place along an edge.
struct Stop {
    float at;
    Color color;
};

Color shaded(Color color, float share) {
    const auto channel = [share](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(value) * share));
    };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

/// Each colour mixed with its neighbours, so that no band stands out.
std::vector<Color> softened(const std::vector<Color>& colors) {
    std::vector<Color> soft;
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const Color before = colors[index > 0 ? index - 1 : index];
        const Color after = colors[index + 1 < colors.size() ? index + 1 : index];
        const auto channel = [&](std::uint8_t Color::*part) {
            return static_cast<std::uint8_t>(
                (before.*part + 2 * (colors[index].*part) + after.*part + 2) / 4);
        };
        soft.push_back({channel(&Color::r), channel(&Color::g), channel(&Color::b), 255});
    }
    return soft;
}

/// The mean colour of each of `kBands` bands of the image: rows from the top, or columns from the
/// left.
std::vector<Color> bandColors(const Image& image, bool rows) {
    const int length = rows ? image.height : image.width;
    std::vector<Color> colors;
    for (int band = 0; band < kBands; ++band) {
        const int from = band * length / kBands;
        const int to = std::max(from + 1, (band + 1) * length / kBands);
        long sum[3] = {};
        long count = 0;
        for (int along = from; along < std::min(to, length); ++along) {
            const int across = rows ? image.width : image.height;
            for (int other = 0; other < across; ++other) {
                const Color pixel = rows ? image.at(other, along) : image.at(along, other);
                sum[0] += pixel.r;
                sum[1] += pixel.g;
                sum[2] += pixel.b;
                ++count;
            }
        }
        const auto mean = [count](long total) {
            return static_cast<std::uint8_t>(count ? (total + count / 2) / count : 0);
        };
        colors.push_back({mean(sum[0]), mean(sum[1]), mean(sum[2]), 255});
    }
    return softened(colors);
}

/// The stops from `start` to `end` of the surface, given colours of equal bands of the frame's
/// edge from `first` to `last`, in order of place.
std::vector<Stop> stopsAlong(std::vector<Color> colors, float first, float last, float start,
                             float end) {
    if (first > last) {
        std::ranges::reverse(colors);
        std::swap(first, last);
    }
    std::vector<Stop> stops{{start, colors.front()}};
    const float band = (last - first) / static_cast<float>(colors.size());
    for (std::size_t index = 0; index < colors.size(); ++index) {
        stops.push_back({first + (static_cast<float>(index) + 0.5f) * band, colors[index]});
    }
    stops.push_back({end, colors.back()});
    return stops;
}

/// One side's margin: a box of the surface that meets the frame on one side, the near one.
struct Side {
    Rect box;
    /// Whether it lies left or right of the frame, so that its stops run up and down.
    bool beside;
    /// Whether the frame lies beyond its larger x or y.
    bool nearAtMax;
};

void addMargin(std::vector<Quad>& quads, const Side& side, const std::vector<Stop>& stops) {
    const Rect& box = side.box;
    const float near = side.beside ? (side.nearAtMax ? box.maxX() : box.minX())
                                   : (side.nearAtMax ? box.maxY() : box.minY());
    const float far = side.beside ? (side.nearAtMax ? box.minX() : box.maxX())
                                  : (side.nearAtMax ? box.minY() : box.maxY());
    const auto corner = [&](float across, const Stop& stop, float shade) {
        const Vec2 place = side.beside ? Vec2(across, stop.at) : Vec2(stop.at, across);
        return Vertex{place, {0.5f, 0.5f}, shaded(stop.color, shade)};
    };
    for (std::size_t index = 0; index + 1 < stops.size(); ++index) {
        const Stop& from = stops[index];
        const Stop& to = stops[index + 1];
        quads.push_back({corner(far, from, kFarShade), corner(near, from, kNearShade),
                         corner(near, to, kNearShade), corner(far, to, kFarShade)});
    }
}

}  // namespace

Rect fittedFrame(Size surface, Size shape) {
    if (shape.width <= 0 || shape.height <= 0) return {{}, surface};
    const float scale = std::min(surface.width / shape.width, surface.height / shape.height);
    const float width = std::min(surface.width, std::round(shape.width * scale));
    const float height = std::min(surface.height, std::round(shape.height * scale));
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2),
            width, height};
}

std::vector<Quad> marginsAround(const Rect& frame, Size surface, const PixelReader& read) {
    std::vector<Quad> quads;
    if (frame.size.width < 1 || frame.size.height < 1) return quads;
    const float depthAcross = std::max(1.f, std::round(frame.size.width * kEdgeDepth));
    const float depthUp = std::max(1.f, std::round(frame.size.height * kEdgeDepth));

    // Left and right, as tall as the surface.
    const Side sides[] = {
        {{0, 0, frame.minX(), surface.height}, true, true},
        {{frame.maxX(), 0, surface.width - frame.maxX(), surface.height}, true, false},
    };
    const Rect sideEdges[] = {
        {frame.minX(), frame.minY(), depthAcross, frame.size.height},
        {frame.maxX() - depthAcross, frame.minY(), depthAcross, frame.size.height},
    };
    for (int index = 0; index < 2; ++index) {
        if (sides[index].box.size.width < 1) continue;
        const auto colors = bandColors(read(sideEdges[index]), true);
        addMargin(quads, sides[index],
                  stopsAlong(colors, frame.maxY(), frame.minY(), 0, surface.height));
    }

    // Below and above, as wide as the frame.
    const Side ends[] = {
        {{frame.minX(), 0, frame.size.width, frame.minY()}, false, true},
        {{frame.minX(), frame.maxY(), frame.size.width, surface.height - frame.maxY()},
         false,
         false},
    };
    const Rect endEdges[] = {
        {frame.minX(), frame.minY(), frame.size.width, depthUp},
        {frame.minX(), frame.maxY() - depthUp, frame.size.width, depthUp},
    };
    for (int index = 0; index < 2; ++index) {
        if (ends[index].box.size.height < 1) continue;
        const auto colors = bandColors(read(endEdges[index]), false);
        addMargin(quads, ends[index],
                  stopsAlong(colors, frame.minX(), frame.maxX(), frame.minX(), frame.maxX()));
    }
    return quads;
}

}  // namespace engine
