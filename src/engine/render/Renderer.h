#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/platform/Gpu.h"
#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Gathers the quads of a frame, and at its end draws each run that shares a texture and a clip in
/// one call. Every texture of the frame is uploaded, or its changed rows sent, before anything is
/// drawn: changing a texture that the graphics card may be drawing from holds the frame up.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// Changes sent to textures that the graphics card had already, and their bytes.
        int patches = 0;
        std::size_t patchedBytes = 0;
    };

    /// Where drawing is allowed: on the shapes that `drawShapes` draws, or off them if inverted.
    struct Mask {
        std::function<void()> drawShapes;
        bool inverted = false;
        /// Only pixels more opaque than this belong to a shape; at 1, all do.
        float alphaThreshold = 1;
    };

    explicit Renderer(Gpu& gpu);

    /// Clears a surface of `pixels`, over which a world of size `world` is stretched.
    void beginFrame(Size world, Size pixels);
    /// Draws what the frame has gathered.
    void endFrame();
    /// Of the frame begun last.
    const Statistics& statistics() const { return statistics_; }

    /// Draws `source`, in pixels from the texture's top left, over `area` of the space that
    /// `transform` takes to the world. `color` is a `vertexColor`.
    void drawPicture(Texture& texture, const Rect& source, const Rect& area,
                     const Transform& transform, Color color);
    /// Fills `area` with a `vertexColor`.
    void fillRect(const Rect& area, const Transform& transform, Color color);
    /// Without a texture the quad is plain colour. A quad outside the clip is skipped.
    void drawQuad(Texture* texture, const Quad& quad);

    /// Draws `count` things that neither overlap nor clip, layer by layer in place of one by one,
    /// so that things made of the same few pictures take no more calls than one of them does.
    void drawSideBySide(std::size_t count, const std::function<void(std::size_t)>& drawThing);

    /// Runs `drawContent` with drawing confined, further than it is already, to a box of the world.
    void clipToRect(const Rect& box, const std::function<void()>& drawContent);
    /// The same for a mask of any shape.
    void clipToMask(const Mask& mask, const std::function<void()>& drawContent);

private:
    /// A quad that waits for its turn. A thing's layers are its runs of one texture.
    struct HeldQuad {
        int layer;
        Texture* texture;
        Quad quad;
    };

    /// The steps of a frame, taken at its end. A run draws quads of the frame's list.
    struct Run {
        Texture* texture;
        Filter filter;
        std::size_t first;
        std::size_t count;
    };
    /// In pixels from the frame's lower left.
    struct Scissor {
        Rect box;
    };
    struct PaintWhereStencilIs {
        int value;
    };
    struct StepStencil {
        int from;
        int to;
        float alphaThreshold;
    };
    using Step = std::variant<Run, Scissor, PaintWhereStencilIs, StepStencil>;

    /// Ends the run of quads that share a texture.
    void endRun();
    /// Ends the run, and then takes `step` in turn.
    void record(Step step);
    void take(const Step& step);
    void forgetSteps();
    Filter filterForRun(std::span<const Quad> quads) const;
    void setClip(const Rect& box);
    void drawMaskShapes(const Mask& mask, int from, int to);
    void moveStencil(int from, int to);

    Gpu& gpu_;
    Ref<Texture> white_;
    Size world_;
    Size pixels_;
    Rect clip_;
    /// How many masks are in force. Drawing is allowed where the stencil holds this number.
    int maskDepth_ = 0;
    bool drawingMask_ = false;
    Texture* texture_ = nullptr;
    /// Those of the whole frame; the run being gathered starts at `runStart_`.
    std::vector<Quad> quads_;
    std::size_t runStart_ = 0;
    std::vector<Step> steps_;
    bool holding_ = false;
    std::vector<HeldQuad> held_;
    Statistics statistics_;
    Gpu::Patches patchesBefore_;
};

}  // namespace engine
