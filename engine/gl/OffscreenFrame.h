// The current frame of the loaded scenes drawn off screen, without a display, as a picture: what a headless run's
// screenshot shows. Makes its own context each time, so a run that takes none touches no OpenGL at all.
#pragma once

#include "engine/core/Result.h"
#include "engine/gl/PngFile.h"
#include "engine/gl/SceneRenderer.h"

namespace engine {

class OffscreenFrame {
public:
    static Result<PngImage> Capture(int width, int height, const SceneRenderer::Options& options);
    static Result<PngImage> Capture(int width, int height);
    // The main camera's view alone, on a clear background (alpha 0 where nothing was drawn).
    static Result<PngImage> CaptureTransparent(int width, int height);
};

}  // namespace engine
