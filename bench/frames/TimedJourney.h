#pragma once

#include <functional>

#include <GLES2/gl2.h>

#include "GlTime.h"
#include "harness/Journey.h"

/// A journey whose frames are drawn and timed for as long as someone listens.
class TimedJourney : public Journey {
public:
    struct Frame {
        /// Actions, traversal and filling batches.
        double ownMilliseconds;
        /// Until the picture is finished.
        double wholeMilliseconds;
        /// What was drawn, and what went to textures that the graphics card had already.
        engine::Renderer::Statistics drawn;
    };

    /// With a window from the start, pictures are decoded when they are loaded, as in the game.
    TimedJourney() : Journey({.drawing = true}) { setDrawing(false); }

    std::function<void(const Frame&)> onFrame;

    using Journey::step;
    void step(float seconds) override {
        if (!onFrame) return Journey::step(seconds);
        const double start = nowMilliseconds();
        const double glBefore = glMilliseconds();
        Journey::step(seconds);
        const engine::Renderer::Statistics drawn = draw();
        const double own = nowMilliseconds() - start - (glMilliseconds() - glBefore);
        glFinish();
        onFrame({own, nowMilliseconds() - start, drawn});
    }
};
