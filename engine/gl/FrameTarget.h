// A picture the renderer draws into off screen: colour (8-bit RGBA) and depth of one size. Needs a current context.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class FrameTarget {
public:
    FrameTarget(int width, int height);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws from now on go here.
    void Bind() const;
    unsigned framebuffer() const { return framebuffer_; }
    // Every pixel as RGBA, rows from the top (as a picture file stores them).
    std::vector<std::uint8_t> ReadPixels() const;

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

}  // namespace engine
