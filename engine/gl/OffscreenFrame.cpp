/*
 * Draws one frame in a context that lasts for a single call and returns the pixels. Each overload
 * ends in the one taking options, which passes on the first error from the context or the
 * renderer.
 */
#include "engine/gl/OffscreenFrame.h"

#include "engine/gl/FrameTarget.h"
#include "engine/gl/OffscreenContext.h"

namespace engine {

Result<PngImage> OffscreenFrame::Capture(int width, int height) {
    return Capture(width, height, SceneRenderer::Options{});
}

Result<PngImage> OffscreenFrame::CaptureTransparent(int width, int height) {
    return Capture(width, height, SceneRenderer::Options{Color::Clear(), false});
}

Result<PngImage> OffscreenFrame::Capture(int width, int height, const SceneRenderer::Options& options) {
    auto context = OffscreenContext::Create();
    if (!context) return tl::unexpected(context.error());
    auto renderer = SceneRenderer::Create();
    if (!renderer) return tl::unexpected(renderer.error());
    PngImage image;
    {
        FrameTarget target(width, height);
        (*renderer)->Render(target, options);
        // The target's size is used, not the requested one, since FrameTarget raises sizes below 1
        // to 1.
        image.width = target.width();
        image.height = target.height();
        image.rgba = target.ReadPixels();
    }
    // The renderer's objects go while their context is still current.
    renderer->reset();
    return image;
}

}  // namespace engine
