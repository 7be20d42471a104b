#include "tests/support/OffscreenDrawing.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/gl/FrameTarget.h"

namespace vexa::test {

void OffscreenDrawing::Open() {
    auto context = engine::OffscreenContext::Create();
    ASSERT_TRUE(context) << context.error().message;
    context_ = std::move(*context);
    auto renderer = engine::SceneRenderer::Create();
    ASSERT_TRUE(renderer) << renderer.error().message;
    renderer_ = std::move(*renderer);
}

void OffscreenDrawing::Close() {
    renderer_.reset();
    context_.reset();
}

engine::PngImage OffscreenDrawing::Draw() {
    engine::FrameTarget target(engine::Screen::width(), engine::Screen::height());
    renderer_->Render(target);
    return engine::PngImage{target.width(), target.height(), target.ReadPixels()};
}

}  // namespace vexa::test
