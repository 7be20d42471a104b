// A fresh engine with an off-screen OpenGL context (Mesa's software rasteriser in CI), a small screen, a main camera
// at (0, 0, -10) looking along +z, and helpers that draw a frame and read its pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/gl/PngFile.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenDrawing.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace vexa::test {

struct Pixel {
    int r, g, b;
};

class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    void SetUp() override;
    void TearDown() override;

    // A cube of `size` at `position` drawn by a mesh renderer with that material.
    engine::SceneObject* Cube(const engine::Vector3& position, const std::string& material, float size = 1.0f);
    // Draws the loaded scenes as they stand into a picture of the screen's size.
    engine::PngImage Draw();
    // The pixel at screen coordinates (origin at the bottom left, as the cameras use).
    static Pixel At(const engine::PngImage& image, int x, int y);
    static Pixel At(const engine::PngImage& image, const engine::Vector3& screenPoint);
    // Where a world point lands on the screen.
    engine::Vector3 Projected(const engine::Vector3& world) const;

    OffscreenDrawing drawing_;
    engine::SceneRenderer* renderer_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

bool IsSky(const Pixel& p);

}  // namespace vexa::test
