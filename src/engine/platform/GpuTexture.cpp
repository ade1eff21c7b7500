#include "engine/platform/GpuTexture.h"

#include <utility>

#include <GLES2/gl2.h>

namespace engine {

GpuTexture::GpuTexture(unsigned name, std::weak_ptr<const void> context)
    : name_(name), context_(std::move(context)) {}

GpuTexture::~GpuTexture() {
    if (isUsable()) glDeleteTextures(1, &name_);
}

void GpuTexture::bind(Filter filter) {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (forgoesMipmaps_ && filter == Filter::Mipmap) filter = Filter::Linear;
    if (std::exchange(filter_, filter) == filter) return;

    const bool mipmap = filter == Filter::Mipmap;
    if (mipmap && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint plain = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmap ? GL_LINEAR_MIPMAP_NEAREST : plain);
}

}  // namespace engine
