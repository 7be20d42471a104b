// An off-screen OpenGL context (Mesa's software rasteriser in CI) with the game's scene renderer, for tests that
// check what reaches the screen: draws the loaded scenes into a picture of the screen's size.
#pragma once

#include <memory>

#include "engine/gl/OffscreenContext.h"
#include "engine/gl/PngFile.h"
#include "engine/gl/SceneRenderer.h"

namespace vexa::test {

class OffscreenDrawing {
public:
    // Fails the calling test when no context or renderer can be made; check with HasFailure().
    void Open();
    void Close();
    // Without the interface, only the world shows.
    engine::PngImage Draw(bool withInterface = true);
    // Null until opened.
    engine::SceneRenderer* renderer() const { return renderer_.get(); }

private:
    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};

}  // namespace vexa::test
