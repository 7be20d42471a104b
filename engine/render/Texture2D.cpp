/*
 * Fills a picture from its authored values once loaded, or from the active render target on
 * request. Both paths write through SetPixel, so they set first channels only.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <memory>

#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : mipChain_(mipChain) {
    Allocate(width, height, 1, format);
}

void Texture2D::OnLoaded() {
    Allocate(authoredWidth_, authoredHeight_, 1, authoredFormat_);
    // The shorter of the authored list and the picture wins: 3 values for a 2x2 picture leave the
    // last pixel at 0.
    const int count = std::min(static_cast<int>(pixels_.size()), width() * height());
    for (int i = 0; i < count; ++i)
        SetPixel(i % width(), i / width(),
                 static_cast<std::uint8_t>(std::clamp(pixels_[static_cast<std::size_t>(i)], 0, 255)));
    // After this, another OnLoaded would find no values and leave an all-zero picture.
    pixels_.clear();
}

void Texture2D::ReadPixels() {
    const RenderTexture* source = RenderTexture::active();
    // With the screen active there is no picture to read, so this one stays unchanged.
    if (source == nullptr) return;
    const int w = std::min(width(), source->width());
    const int h = std::min(height(), source->height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(x, y, source->GetPixel(x, y));
}

Texture2D* Texture2D::blackTexture() {
    // Never destroyed: references to it stay good for the whole process.
    static Texture2D* black = new Texture2D(4, 4, TextureFormat::RGBA32);
    return black;
}

void Texture2D::Reflect(TypeBuilder<Texture2D>& t) {
    t.Field("width", &Texture2D::authoredWidth_)
        .Field("height", &Texture2D::authoredHeight_)
        .Field("format", &Texture2D::authoredFormat_)
        .Field("pixels", &Texture2D::pixels_)
        .Field("mipChain", &Texture2D::mipChain_);
}

namespace {
const TypeRegistrar<Texture2D> registrar("Texture2D");
}

}  // namespace engine
