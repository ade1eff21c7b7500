#include "engine/platform/GpuTexture.h"

#include <utility>

#include <GLES2/gl2.h>

namespace engine {

GpuTexture::GpuTexture(unsigned name, bool hasMipmaps, std::weak_ptr<const void> context)
    : name_(name), hasMipmaps_(hasMipmaps), context_(std::move(context)) {}

GpuTexture::~GpuTexture() {
    if (isUsable()) glDeleteTextures(1, &name_);
}

void GpuTexture::bind(bool smooth) {
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint enlarge = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint shrink = smooth && hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : enlarge;
    if (std::exchange(shrinkFilter_, shrink) == shrink) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
}

void GpuTexture::patch(Image image, int x, int y) {
    for (Color& pixel : image.pixels) pixel = pixel.premultiplied();
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    hasMipmaps_ = false;
}

}  // namespace engine
