/*
 * Brings up the engine, the screen size, the drawing context and the camera, in that order, and
 * gives tests the means to place cubes, draw and read pixels. A check usually goes from a world
 * point through Projected to screen coordinates, and through At to a pixel of the picture from
 * Draw. Screen rows count from the bottom and picture rows from the top, and At is where the two
 * are matched.
 */
#include "tests/engine/gl/RenderFixture.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace vexa::test {

void RenderFixture::SetUp() {
    EngineFixture::SetUp();
    engine::Screen::SetResolution(kWidth, kHeight);
    drawing_.Open();
    // A fatal failure inside Open ends only that function, so SetUp has to stop by itself. Both
    // pointers then stay null.
    if (HasFatalFailure()) return;
    renderer_ = drawing_.renderer();
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    camera_ = eye->AddComponent<engine::Camera>();
}

void RenderFixture::TearDown() {
    // The renderer comes from drawing_, so the pointer is dropped before Close, and the engine
    // goes last, the reverse of SetUp.
    renderer_ = nullptr;
    drawing_.Close();
    EngineFixture::TearDown();
}

engine::SceneObject* RenderFixture::Cube(const engine::Vector3& position, const std::string& material, float size) {
    engine::SceneObject* cube = engine::SceneObject::Create("Cube " + material);
    cube->transform().SetPosition(position);
    cube->transform().SetLocalScale(engine::Vector3(size));
    cube->AddComponent<engine::MeshFilter>()->SetMesh("Cube");
    cube->AddComponent<engine::MeshRenderer>()->SetMaterial(material);
    return cube;
}

engine::PngImage RenderFixture::Draw() {
    return drawing_.Draw();
}

Pixel RenderFixture::At(const engine::PngImage& image, int x, int y) {
    // Minus one is a value no real channel can have, so a point off the picture doesn't pass for
    // black.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-1, -1, -1};
    // In a picture of 240 by 320, the screen point (2, 317) is row 2 from the top, so its bytes
    // start at (2 * 240 + 2) * 4 = 1928.
    const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

Pixel RenderFixture::At(const engine::PngImage& image, const engine::Vector3& screenPoint) {
    // Rounding down keeps points just off the screen outside it: -0.5 becomes -1, where a plain
    // cast would give column 0.
    return At(image, static_cast<int>(std::floor(screenPoint.x)), static_cast<int>(std::floor(screenPoint.y)));
}

engine::Vector3 RenderFixture::Projected(const engine::Vector3& world) const {
    return camera_->WorldToScreenPoint(world);
}

bool IsSky(const Pixel& p) {
    const engine::Color sky = engine::SceneRenderer::kSky;
    // The channel is scaled and rounded, so 0.5 becomes 128, and a difference of two steps is
    // allowed for rounding in the drawing.
    auto near = [](int value, float channel) {
        return std::abs(value - static_cast<int>(channel * 255.0f + 0.5f)) <= 2;
    };
    return near(p.r, sky.r) && near(p.g, sky.g) && near(p.b, sky.b);
}

}  // namespace vexa::test
