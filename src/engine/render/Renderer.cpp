/*
 * Records a frame as a list of steps and plays it to the Gpu in endFrame. Quads pile up in one
 * list, and a run of them becomes a step when the texture changes, the run is full, or a clip or
 * stencil step has to come after it. Clips and masks are steps among the runs, so they affect just
 * what was drawn between them. Steps hold bare pointers to textures, so a texture that was drawn
 * must live until endFrame returns.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Gpu.h"

namespace engine {
namespace {

/// From about this many texture pixels to a screen pixel, the shader turns to a mipmap.
constexpr float kMipmapShrinkage = 1.8f;

float squaredLength(Vec2 direction, Vec2 scale) {
    return Vec2(direction.x * scale.x, direction.y * scale.y).lengthSquared();
}

// Compares the box around the quad, so a turned quad may pass while lying wholly outside. One that
// merely shares an edge with `box` does not touch it.
bool touches(const Quad& quad, const Rect& box) {
    const auto [left, right] = std::minmax(
        {quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] = std::minmax(
        {quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right > box.minX() && left < box.maxX() && top > box.minY() && bottom < box.maxY();
}

// Corners go lower left, lower right, upper right, upper left in the area's own space. Texels
// count down from the top, hence maxY at the lower corners. filterForRun relies on corners 1 and 3
// being the neighbours of corner 0.
Quad quadOver(const Rect& area, const Transform& transform, const Rect& texels, Color color) {
    const Vec2 corner = transform.apply(area.origin);
    const Vec2 across = transform.xAxis * area.size.width;
    const Vec2 up = transform.yAxis * area.size.height;
    return {{{corner, {texels.minX(), texels.maxY()}, color},
             {corner + across, {texels.maxX(), texels.maxY()}, color},
             {corner + across + up, {texels.maxX(), texels.minY()}, color},
             {corner + up, {texels.minX(), texels.minY()}, color}}};
}

}  // namespace

// Plain colour is drawn with this single white pixel, so it takes the same path as pictures.
Renderer::Renderer(Gpu& gpu)
    : gpu_(gpu), white_(Texture::create({1, 1}, [] { return Image::filled(1, 1, kWhite); })) {}

void Renderer::beginFrame(Size world, Size pixels) {
    world_ = world;
    pixels_ = pixels;
    statistics_ = {};
    clip_ = {{}, world};
    patchesBefore_ = gpu_.patches();
    // Whatever a frame cut short by an exception left is not drawn: its textures may be gone.
    forgetSteps();
    gpu_.beginFrame(world, pixels);
}

void Renderer::endFrame() {
    // The last run has had nothing after it to end it.
    endRun();
    for (const Step& step : steps_) {
        if (const Run* const run = std::get_if<Run>(&step)) {
            run->texture->upload(gpu_, run->filter == Filter::Mipmap);
        }
    }
    for (const Step& step : steps_) take(step);
    statistics_.patches = gpu_.patches().count - patchesBefore_.count;
    statistics_.patchedBytes = gpu_.patches().bytes - patchesBefore_.bytes;
    forgetSteps();
}

void Renderer::forgetSteps() {
    steps_.clear();
    quads_.clear();
    runStart_ = 0;
    texture_ = nullptr;
}

void Renderer::take(const Step& step) {
    if (const Run* const run = std::get_if<Run>(&step)) {
        // Uploaded already, at the size it is drawn at.
        GpuTexture* const uploaded = run->texture->upload(gpu_, run->filter == Filter::Mipmap);
        // A texture that cannot be uploaded loses its run, which the statistics then leave out.
        if (!uploaded) return;
        gpu_.draw(*uploaded, run->filter, std::span(quads_).subspan(run->first, run->count));
        ++statistics_.drawCalls;
        statistics_.quads += static_cast<int>(run->count);
    } else if (const Scissor* const scissor = std::get_if<Scissor>(&step)) {
        gpu_.setScissor(scissor->box);
    } else if (const auto* const paint = std::get_if<PaintWhereStencilIs>(&step)) {
        gpu_.paintWhereStencilIs(paint->value);
    } else if (const auto* const stencil = std::get_if<StepStencil>(&step)) {
        gpu_.stepStencil(stencil->from, stencil->to, stencil->alphaThreshold);
    }
}

void Renderer::drawPicture(Texture& texture, const Rect& source, const Rect& area,
                           const Transform& transform, Color color) {
    // Blank pictures only hold other nodes, and need not break a run.
    if (texture.isBlank() && !drawingMask_) return;
    // Pixels become shares of the texture: a source 32 wide from x = 64 in a texture 128 wide
    // covers texels 0.5 to 0.75.
    const Size size = texture.size();
    const Rect texels(source.minX() / size.width, source.minY() / size.height,
                      source.size.width / size.width, source.size.height / size.height);
    drawQuad(&texture, quadOver(area, transform, texels, color));
}

void Renderer::fillRect(const Rect& area, const Transform& transform, Color color) {
    drawQuad(nullptr, quadOver(area, transform, {}, color));
}

void Renderer::drawQuad(Texture* texture, const Quad& quad) {
    // Held quads meet the clip test later, when drawSideBySide passes them through here again.
    if (holding_) return held_.push_back({0, texture, quad});
    if (!touches(quad, clip_)) return;
    if (!texture) texture = white_;
    // endRun stores texture_ in the run, so it has to come before texture_ changes.
    if (texture != texture_ || quads_.size() - runStart_ == Gpu::kMostQuads) endRun();
    texture_ = texture;
    quads_.push_back(quad);
}

// If each of two things draws pictures A, A, B, A, their quads get layers 0, 0, 1, 2. Sorted, they
// make three runs (four of A, two of B, two of A), where drawing one by one makes five.
// `drawThing` must not clip, since its quads are recorded after it has returned and its clip has
// been undone.
void Renderer::drawSideBySide(std::size_t count,
                              const std::function<void(std::size_t)>& drawThing) {
    holding_ = true;
    for (std::size_t thing = 0; thing < count; ++thing) {
        const std::size_t first = held_.size();
        drawThing(thing);
        for (std::size_t i = first + 1; i < held_.size(); ++i) {
            held_[i].layer = held_[i - 1].layer + (held_[i].texture != held_[i - 1].texture);
        }
    }
    // Must come before the replay, or drawQuad would add to held_ while it is being walked.
    holding_ = false;

    std::ranges::stable_sort(
        held_, {}, [](const HeldQuad& held) { return std::pair(held.layer, held.texture); });
    for (const HeldQuad& held : held_) drawQuad(held.texture, held.quad);
    held_.clear();
}

void Renderer::endRun() {
    const std::size_t count = quads_.size() - runStart_;
    // Lets endRun be called when nothing was gathered, without leaving an empty step.
    if (count == 0) return;
    const Filter filter = filterForRun(std::span(quads_).subspan(runStart_, count));
    steps_.emplace_back(Run{texture_, filter, runStart_, count});
    runStart_ = quads_.size();
}

void Renderer::record(Step step) {
    endRun();
    steps_.push_back(step);
}

// Compares texture pixels with screen pixels along two edges of each quad, squared to spare the
// roots. For 200 texture pixels over 100 on screen, 40000 exceeds 180 squared, 32400, and mipmaps
// are used; over 120 on screen, 216 squared is 46656 and they are not. One shrunk quad decides for
// the whole run.
Filter Renderer::filterForRun(std::span<const Quad> quads) const {
    if (!texture_->isSmooth()) return Filter::Nearest;
    const Vec2 texture(texture_->size().width, texture_->size().height);
    const Vec2 zoom(pixels_.width / world_.width, pixels_.height / world_.height);
    const auto isShrunk = [&](const Vertex& from, const Vertex& to) {
        return squaredLength(to.texel - from.texel, texture) >
               squaredLength(to.position - from.position, zoom * kMipmapShrinkage);
    };
    const bool anyShrunk = std::ranges::any_of(quads, [&](const Quad& quad) {
        return isShrunk(quad[0], quad[1]) || isShrunk(quad[0], quad[3]);
    });
    return anyShrunk ? Filter::Mipmap : Filter::Linear;
}

void Renderer::clipToRect(const Rect& box, const std::function<void()>& drawContent) {
    const Rect outer = clip_;
    setClip(outer.intersection(box));
    drawContent();
    setClip(outer);
}

// Rounds the corners and not the size, so boxes that share an edge meet on the same pixel. With a
// world 480 wide on 720 pixels, x = 101 gives 151.5 and so 152.
void Renderer::setClip(const Rect& box) {
    clip_ = box;
    const auto pixelAt = [this](float x, float y) {
        return Vec2(std::round(x * pixels_.width / world_.width),
                    std::round(y * pixels_.height / world_.height));
    };
    record(
        Scissor{Rect::spanning(pixelAt(box.minX(), box.minY()), pixelAt(box.maxX(), box.maxY()))});
}

// From depth 0, a plain mask steps the stencil from 0 to 1 on its shapes. An inverted one steps
// the whole world to 1 and the shapes back to 0, which leaves 1 off the shapes. Content is painted
// at 1, and then the stencil is returned to 0. A plain mask calls `drawShapes` a second time for
// that, so both calls must draw the same shapes.
void Renderer::clipToMask(const Mask& mask, const std::function<void()>& drawContent) {
    const int outer = maskDepth_;
    const int inner = outer + 1;
    if (mask.inverted) {
        moveStencil(outer, inner);
        drawMaskShapes(mask, inner, outer);
    } else {
        drawMaskShapes(mask, outer, inner);
    }

    record(PaintWhereStencilIs{maskDepth_ = inner});
    drawContent();

    if (mask.inverted) {
        moveStencil(inner, outer);
    } else {
        drawMaskShapes(mask, inner, outer);
    }
    record(PaintWhereStencilIs{maskDepth_ = outer});
}

void Renderer::drawMaskShapes(const Mask& mask, int from, int to) {
    record(StepStencil{from, to, mask.alphaThreshold});
    // Makes drawPicture keep blank pictures, which can still be shapes of a mask.
    drawingMask_ = true;
    mask.drawShapes();
    drawingMask_ = false;
    endRun();
}

// The mask made here keeps the default threshold of 1, at which every pixel of the fill counts.
// The clip cuts the fill, but clipToRect restores it, so both moves of an inverted mask cover the
// same area.
void Renderer::moveStencil(int from, int to) {
    drawMaskShapes({[this] { fillRect({{}, world_}, {}, kWhite); }}, from, to);
}

}  // namespace engine
