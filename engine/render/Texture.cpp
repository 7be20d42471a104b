/*
 * Stores a picture as one byte vector per slice. Allocate sets the clamped dimensions and the
 * zeroed storage, and the pixel accessors check against those same dimensions before they index.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/reflect/EnumRegistrar.h"

namespace engine {

void Texture::Allocate(int width, int height, int depth, TextureFormat format) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    depth_ = std::max(1, depth);
    // Set before the size is computed, because channels() reads format_.
    format_ = format;
    const auto size =
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * static_cast<std::size_t>(channels());
    slices_.assign(static_cast<std::size_t>(depth_), std::vector<std::uint8_t>(size, 0));
}

std::uint8_t Texture::GetPixel(int x, int y, int slice) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || slice < 0 || slice >= depth_) return 0;
    // Rows are contiguous and channels interleaved: in a 4-wide RGBA32 picture, (1, 2) starts at
    // (2 * 4 + 1) * 4 = 36.
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(channels());
    return slices_[static_cast<std::size_t>(slice)][index];
}

void Texture::SetPixel(int x, int y, std::uint8_t value, int slice) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || slice < 0 || slice >= depth_) return;
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(channels());
    // Only the first channel is written; in RGBA32 the pixel's other three bytes keep their
    // values.
    slices_[static_cast<std::size_t>(slice)][index] = value;
}

namespace {
const EnumRegistrar<TextureFormat> format("TextureFormat",
                                          {{"R8", TextureFormat::R8}, {"RGBA32", TextureFormat::RGBA32}});
}

}  // namespace engine
