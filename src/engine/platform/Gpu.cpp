/*
 * Draws batches of textured quads with OpenGL ES 2, using one program that paints and one that
 * skips faint pixels while marking the stencil. The constructor needs a current context; it binds
 * one index and one vertex buffer, and draw depends on both staying bound. beginFrame stores the
 * sizes that later program switches, scissors and viewports use. Colours are premultiplied before
 * upload to suit the blending that the constructor sets. Clipping works in two steps: stepStencil
 * marks an area without painting, then paintWhereStencilIs limits painting to it.
 */
#include "engine/platform/Gpu.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <GLES2/gl2.h>
#include <malloc.h>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColor };

// Maps 0 to `world` onto GL's -1 to 1: in a world 800 wide, x = 600 lands at 0.5.
constexpr const char* kVertexShader = R"(
    uniform vec2 world;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 pictureAt;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / world * 2.0 - 1.0, 0.0, 1.0);
        pictureAt = texel;
        tint = color;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 pictureAt;
    varying vec4 tint;
    )";

// The bias keeps to the larger mipmap for longer, so that shrunken art stays crisp.
constexpr const char* kPaintShader = R"(
    void main() {
        gl_FragColor = texture2D(picture, pictureAt, -0.4) * tint;
    })";

// A discarded pixel leaves the stencil alone, so only the parts of a picture above the threshold
// become part of the mark. Alpha equal to the threshold is discarded too.
constexpr const char* kThresholdShader = R"(
    uniform float threshold;
    void main() {
        if (texture2D(picture, pictureAt).a <= threshold) discard;
        gl_FragColor = tint;
    })";

Gpu* currentGpu = nullptr;

/// The next smaller mipmap: each pixel the mean of the four that it covers.
Image halved(const Image& image) {
    // Odd sizes round down, so 5 becomes 2, and a side of 1 stays 1 until the other side gets
    // there.
    Image half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    const auto source = [&](int x, int y) {
        // The clamp matters for a side of 1, where the second pixel of a pair does not exist and
        // the first counts twice.
        return image.at(std::min(x, image.width - 1), std::min(y, image.height - 1));
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color corners[] = {source(2 * x, 2 * y), source(2 * x + 1, 2 * y),
                                     source(2 * x, 2 * y + 1), source(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](std::uint8_t Color::*channel) {
                // Starting at 2 rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 = 11, where
                // plain division would give 10.
                int sum = 2;
                for (const Color& corner : corners) sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.pixels.push_back(
                {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)});
        }
    }
    return half;
}

void uploadLevel(GLint level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
}

/// Left to itself, glibc keeps much of the memory of decoded pictures once they are freed.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 512 * 1024;
    // Blocks from this size up get a mapping of their own, which free hands straight back. Setting
    // the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

// A shader that does not compile is not reported here; it makes the link fail, which buildProgram
// checks. Deleting the shader only marks it, as the program it is attached to keeps it alive.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0 when it cannot be built.
GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble) + fragmentShader);
    // Locations take effect at the link, so they are bound before it. Both programs get the same
    // ones, which lets a single vertex layout serve both.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

// Uniforms belong to a program and are set on the one in use, so the world is handed over after
// each switch.
void useProgram(GLuint program, Size world) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "world"), world.width, world.height);
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void setUpIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < Gpu::kMostQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2: quad 1 gives 4, 5, 6 and 4, 6, 7.
        // Indices of 16 bits reach 65536 vertices, so kMostQuads must not exceed 16384.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(quad * 4 + corner));
    }
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void setUpVertices() {
    const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. The pointer
        // refers to the buffer bound at this moment, so the buffer is bound first.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));  // NOLINT: GL wants it so
    };
    bindNewBuffer(GL_ARRAY_BUFFER);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

bool hasExtension(std::string_view name) {
    const auto* const extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

}  // namespace

std::unique_ptr<Gpu> Gpu::create(std::string& error) {
    std::unique_ptr<Gpu> gpu(new Gpu);
    // A constructor cannot return a failure, so the programs are checked once it is done.
    if (gpu->paintProgram_ != 0 && gpu->thresholdProgram_ != 0) return gpu;
    error = "the graphics driver cannot build the shaders";
    return nullptr;
}

Gpu* Gpu::current() {
    return currentGpu;
}

void Gpu::trimMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Gpu::Gpu()
    : paintProgram_(buildProgram(kPaintShader)),
      thresholdProgram_(buildProgram(kThresholdShader)),
      mipmapsAnySize_(hasExtension("GL_OES_texture_npot")),
      lifetime_(std::make_shared<char>()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);
    returnLargeBlocksToTheSystem();
    setUpIndices();
    setUpVertices();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source is added whole because its colour is already multiplied by its alpha: half-clear
    // red, 128 0 0 128, over white gives 255 127 127.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // Comes after the query for largestTexture_, against which createTexture checks the size.
    white_ = createTexture(Image::filled(1, 1, kWhite));
    currentGpu = this;
}

Gpu::~Gpu() {
    currentGpu = nullptr;
}

Gpu::Pixels Gpu::readyPixels(Image image, bool mipmaps) {
    // Done before the levels are made, so that the hidden colour of clear pixels does not tint the
    // means. An 8 by 2 picture then gets levels of 4 by 1, 2 by 1 and 1 by 1.
    for (Color& pixel : image.pixels) pixel = pixel.premultiplied();
    Pixels ready;
    ready.levels.push_back(std::move(image));
    while (mipmaps && (ready.levels.back().width > 1 || ready.levels.back().height > 1)) {
        ready.levels.push_back(halved(ready.levels.back()));
    }
    return ready;
}

std::unique_ptr<GpuTexture> Gpu::createTexture(Image image, bool mipmaps) {
    return createTexture(readyPixels(std::move(image), mipmaps && mipmapsAnySize_));
}

std::unique_ptr<GpuTexture> Gpu::createTexture(Pixels pixels) {
    const Image& whole = pixels.levels.front();
    // Null tells the caller that the picture is too large for this driver. `pixels` must hold at
    // least one level.
    if (std::max(whole.width, whole.height) > largestTexture_) return nullptr;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    uploadLevel(0, whole);
    // Without the extension for other sizes, ES 2 samples textures whose sides are not powers of
    // two only when they clamp to the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    auto texture = std::make_unique<GpuTexture>(name, lifetime_);

    if (pixels.levels.size() < 2 || !mipmapsAnySize_) return texture;
    for (std::size_t level = 1; level < pixels.levels.size(); ++level) {
        uploadLevel(GLint(level), pixels.levels[level]);
    }
    texture->haveMipmaps();
    return texture;
}

void Gpu::makeMipmaps(GpuTexture& texture) const {
    if (mipmapsAnySize_) texture.bind(Filter::Mipmap);
}

void Gpu::patchRows(GpuTexture& texture, const Image& image, int top, int height) {
    const std::size_t bytes = texture.patchRows(image, top, height);
    if (bytes == 0) return;
    ++patches_.count;
    patches_.bytes += bytes;
}

void Gpu::placeFrames(const Rect& frame, Size surface) {
    frameCorner_ = frame.origin;
    surface_ = surface;
}

void Gpu::beginFrame(Size world, Size pixels) {
    world_ = world;
    pixels_ = pixels;
    // Clearing obeys the colour mask and the scissor, and stepStencil may have left colours
    // masked, so both are reset before glClear. The viewport does not limit it, so the margins are
    // cleared as well.
    paintWhereStencilIs(0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Nothing drawn in the world reaches outside the frame.
    glViewport(GLint(frameCorner_.x), GLint(frameCorner_.y), GLsizei(pixels.width),
               GLsizei(pixels.height));
}

void Gpu::draw(GpuTexture& texture, Filter filter, std::span<const Quad> quads) {
    texture.bind(filter == Filter::Mipmap && !mipmapsAnySize_ ? Filter::Linear : filter);
    // Replaces the whole store, so the driver need not wait for an earlier draw to finish with the
    // old one. A Quad must be four Vertex values in a row, and the indices cover at most
    // kMostQuads of them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Gpu::setScissor(const Rect& box) {
    if (box == Rect({}, pixels_)) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // The box is relative to the frame: with the frame's corner at 100, 0, a box from 20, 30
    // starts at 120, 30 on the surface.
    glScissor(GLint(frameCorner_.x + box.minX()), GLint(frameCorner_.y + box.minY()),
              GLsizei(box.size.width), GLsizei(box.size.height));
}

// Takes quads in surface pixels, margins included, by passing the surface as the world. The
// world's program and viewport are put back afterwards, but the scissor and the stencil test stay
// off.
void Gpu::paintSurface(std::span<const Quad> quads) {
    if (quads.empty()) return;
    const Size surface = surface_.value_or(pixels_);
    glDisable(GL_SCISSOR_TEST);
    paintWhereStencilIs(0);
    useProgram(paintProgram_, surface);
    glViewport(0, 0, GLsizei(surface.width), GLsizei(surface.height));
    draw(*white_, Filter::Nearest, quads);
    useProgram(paintProgram_, world_);
    glViewport(GLint(frameCorner_.x), GLint(frameCorner_.y), GLsizei(pixels_.width),
               GLsizei(pixels_.height));
}

void Gpu::paintWhereStencilIs(int value) {
    useProgram(paintProgram_, world_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Zero means no clipping. For other values the marks are tested but kept, so any number of
    // draws can share them.
    if (value == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, value, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Gpu::stepStencil(int from, int to, float alphaThreshold) {
    if (alphaThreshold < 1) {
        useProgram(thresholdProgram_, world_);
        glUniform1f(glGetUniformLocation(thresholdProgram_, "threshold"), alphaThreshold);
    } else {
        useProgram(paintProgram_, world_);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, from, 0xff);
    // Draws from here on move the stencil by one step where it equals `from`, whatever the
    // distance to `to`. Overlapping quads count once: after a step from 1 to 2, the second quad no
    // longer finds a 1.
    glStencilOp(GL_KEEP, GL_KEEP, to > from ? GL_INCR : GL_DECR);
}

Image Gpu::readPixels(const Rect& box) const {
    Image image = Image::filled(int(box.size.width), int(box.size.height), kBlack);
    if (image.pixels.empty()) return image;
    glReadPixels(GLint(box.minX()), GLint(box.minY()), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        // The end pointer is the start of the next row, which exists because `top` is above
        // `bottom`. The middle row of an odd height stays in place.
        std::swap_ranges(&image.at(0, top), &image.at(0, top + 1), &image.at(0, bottom));
    }
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
