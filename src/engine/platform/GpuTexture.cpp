/*
 * Binds, patches and deletes one OpenGL ES texture. Binding remembers the last filter, so that
 * repeating it costs a single GL call, and patched rows go into the storage that is already there.
 * The texture's own context must be the current one.
 */
#include "engine/platform/GpuTexture.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>

namespace engine {

GpuTexture::GpuTexture(unsigned name, std::weak_ptr<const void> context)
    : name_(name), context_(std::move(context)) {}

GpuTexture::~GpuTexture() {
    // A name dies with its context, and its number may by then belong to a texture of another.
    if (isUsable()) glDeleteTextures(1, &name_);
}

void GpuTexture::bind(Filter filter) {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (forgoesMipmaps_ && filter == Filter::Mipmap) filter = Filter::Linear;
    // Empty until the first bind, which thus sets the parameters: GL's own default expects
    // mipmaps.
    if (std::exchange(filter_, filter) == filter) return;

    const bool mipmap = filter == Filter::Mipmap;
    if (mipmap && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint plain = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmap ? GL_LINEAR_MIPMAP_NEAREST : plain);
}

std::size_t GpuTexture::patchRows(const Image& image, int top, int height) {
    // With 100 rows in the image, 20 asked for from row 90 become 10.
    top = std::clamp(top, 0, image.height);
    height = std::clamp(height, 0, image.height - top);
    if (height == 0 || image.width == 0) return 0;
    const auto first = image.pixels.begin() + std::ptrdiff_t(top) * image.width;
    std::vector<Color> rows(first, first + std::ptrdiff_t(height) * image.width);
    for (Color& pixel : rows) pixel = pixel.premultiplied();
    glBindTexture(GL_TEXTURE_2D, name_);
    // The texture keeps its rows from the top, as they were uploaded.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
    hasMipmaps_ = false;
    return rows.size() * sizeof(Color);
}

}  // namespace engine
