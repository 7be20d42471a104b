// Base of every picture: its size, format and slices of 8-bit channel values. Headless runs draw nothing, so the
// values are only kept, copied and computed for the game and its tests to read.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class TextureFormat : int { R8 = 0, RGBA32 = 1 };

class Texture : public DataAsset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    TextureFormat format() const { return format_; }
    int channels() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }

    // The first channel at (x, y) of a slice; 0 outside the picture.
    std::uint8_t GetPixel(int x, int y, int slice = 0) const;
    void SetPixel(int x, int y, std::uint8_t value, int slice = 0);
    // One slice, row by row from the bottom, every channel of a pixel together.
    const std::vector<std::uint8_t>& slice(int index) const { return slices_.at(static_cast<std::size_t>(index)); }
    std::vector<std::uint8_t>& slice(int index) { return slices_.at(static_cast<std::size_t>(index)); }

protected:
    Texture() = default;
    // Sizes below 1 count as 1; every value starts at 0.
    void Allocate(int width, int height, int depth, TextureFormat format);

private:
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    TextureFormat format_ = TextureFormat::R8;
    std::vector<std::vector<std::uint8_t>> slices_;
};

}  // namespace engine
