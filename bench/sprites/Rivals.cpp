/*
 * Draws the swarm in two ways without the engine's renderer, so that the engine can be compared
 * with them. One fills a vertex array and sends it in a single GL call, the other hands SDL one
 * copy per sprite. Both compute every position from the given seconds and keep no motion between
 * frames. Each has its own window and context, which must be current before it draws.
 */
#include "Rivals.h"

#include <GLES2/gl2.h>

#include "Swarm.h"

namespace {

// Positions come in pixels of the 480 by 800 screen: x = 240 becomes 240 / 240 - 1 = 0, the
// middle, and x = 480 becomes 1, the right edge.
constexpr const char* kVertexShader = R"(
    attribute vec4 corner;
    varying vec2 texel;
    void main() {
        gl_Position = vec4(corner.xy / vec2(240.0, 400.0) - 1.0, 0.0, 1.0);
        texel = corner.zw;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D sheet;
    varying vec2 texel;
    void main() { gl_FragColor = texture2D(sheet, texel); })";

SDL_Window* openWindow() {
    return SDL_CreateWindow("", 0, 0, int(swarm::kScreen.width), int(swarm::kScreen.height),
                            SDL_WINDOW_OPENGL);
}

void useShaders() {
    const GLuint program = glCreateProgram();
    for (auto [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A location takes effect only when the program is linked afterwards. The constructor and
    // draw() rely on its being 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

void useSheet() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, swarm::kSheetSide, swarm::kSheetSide, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, swarm::sheet().pixels.data());
    // The default filter for shrinking wants mipmaps, and without them the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void useQuadIndices() {
    std::vector<GLushort> indices;
    for (int first = 0; first < swarm::kSprites * 4; first += 4) {
        // Two triangles share the diagonal of each quad: sprite 1 gets 4, 5, 6, 6, 7, 4. The last
        // index of 2000 sprites is 7999, which fits 16 bits.
        for (int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(GLushort(first + corner));
    }
    // The buffer stays bound, so the null pointer in draw() means its beginning.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 1);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

}  // namespace

// The window is declared before the context and so exists when the context is made. Creating the
// context also makes it current, which the GL calls below need.
HandWrittenGl::HandWrittenGl() : window_(openWindow()), context_(SDL_GL_CreateContext(window_)) {
    useShaders();
    useSheet();
    useQuadIndices();
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

HandWrittenGl::~HandWrittenGl() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void HandWrittenGl::draw(double seconds) {
    constexpr float kSide = swarm::kFrameSide;
    // A frame covers 32 / 256 = 0.125 of the sheet.
    constexpr float kSpan = kSide / swarm::kSheetSide;
    const engine::Vec2 swing = swarm::swingAt(seconds);
    corners_.clear();
    for (int sprite = 0; sprite < swarm::kSprites; ++sprite) {
        const auto [x, y] = swarm::homeOf(sprite) + swing;
        const auto [u, v] = swarm::frameOf(sprite).origin / swarm::kSheetSide;
        // The lower corners take the larger v, because the sheet's rows run downwards from v = 0
        // while y runs upwards on the screen.
        corners_.insert(corners_.end(), {{x, y, u, v + kSpan},
                                         {x + kSide, y, u + kSpan, v + kSpan},
                                         {x + kSide, y + kSide, u + kSpan, v},
                                         {x, y + kSide, u, v}});
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // No array buffer is bound, so GL reads straight from corners_, which must not change before
    // the draw call.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners_.data());
    glDrawElements(GL_TRIANGLES, swarm::kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
}

SdlRenderer::SdlRenderer() : window_(openWindow()) {
    // The hints must be set before the renderer is created, which is when SDL chooses its driver.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // SDL made this context for its renderer. It is kept for makeCurrent() but belongs to the
    // renderer.
    context_ = SDL_GL_GetCurrentContext();
    sheet_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                               swarm::kSheetSide, swarm::kSheetSide);
    SDL_UpdateTexture(sheet_, nullptr, swarm::sheet().pixels.data(), swarm::kSheetSide * 4);
    SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sheet_, SDL_ScaleModeLinear);
}

SdlRenderer::~SdlRenderer() {
    // This frees the renderer's textures too, sheet_ among them.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void SdlRenderer::draw(double seconds) {
    constexpr int kSide = swarm::kFrameSide;
    const engine::Vec2 swing = swarm::swingAt(seconds);
    SDL_RenderClear(renderer_);
    for (int sprite = 0; sprite < swarm::kSprites; ++sprite) {
        const engine::Vec2 corner = swarm::homeOf(sprite) + swing;
        const engine::Vec2 frame = swarm::frameOf(sprite).origin;
        const SDL_Rect source{int(frame.x), int(frame.y), kSide, kSide};
        // SDL counts y from the top: a sprite whose lower edge is at 0 gets 800 - 0 - 32 = 768.
        const SDL_FRect area{corner.x, swarm::kScreen.height - corner.y - kSide, kSide, kSide};
        SDL_RenderCopyF(renderer_, sheet_, &source, &area);
    }
    // Batched copies wait in SDL's queue. Without the flush, a caller's glFinish() could return
    // before GL had received them.
    SDL_RenderFlush(renderer_);
}
