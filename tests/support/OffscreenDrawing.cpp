/*
 * Creates an off-screen context and a scene renderer on it, then renders the loaded scenes into a
 * frame target and reads the pixels back as an image.
 */
#include "tests/support/OffscreenDrawing.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/gl/FrameTarget.h"

namespace vexa::test {

void OffscreenDrawing::Open() {
    auto context = engine::OffscreenContext::Create();
    // ASSERT_TRUE leaves Open at once, so after a failure renderer_ is still null and Draw must
    // not be called.
    ASSERT_TRUE(context) << context.error().message;
    context_ = std::move(*context);
    auto renderer = engine::SceneRenderer::Create();
    ASSERT_TRUE(renderer) << renderer.error().message;
    renderer_ = std::move(*renderer);
}

void OffscreenDrawing::Close() {
    // The renderer goes first, while the context it was made on still exists.
    renderer_.reset();
    context_.reset();
}

engine::PngImage OffscreenDrawing::Draw(bool withInterface) {
    engine::FrameTarget target(engine::Screen::width(), engine::Screen::height());
    engine::SceneRenderer::Options options;
    options.canvases = withInterface;
    renderer_->Render(target, options);
    return engine::PngImage{target.width(), target.height(), target.ReadPixels()};
}

}  // namespace vexa::test
