#pragma once

#include <vector>

#include <SDL.h>

/// The swarm as one hand-written GL call, in a window of its own.
class HandWrittenGl {
public:
    HandWrittenGl();
    ~HandWrittenGl();

    void makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }
    void draw(double seconds);

private:
    struct Corner {
        float x, y, u, v;
    };

    SDL_Window* window_;
    SDL_GLContext context_;
    std::vector<Corner> corners_;
};

/// The swarm as SDL's own renderer draws it, batching, in a window of its own.
class SdlRenderer {
public:
    SdlRenderer();
    ~SdlRenderer();

    void makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }
    void draw(double seconds);

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_GLContext context_;
    SDL_Texture* sheet_;
};
