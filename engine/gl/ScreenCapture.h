// The engine's screen capture: the current frame at the screen's size written as a PNG file. A relative name is
// taken from the working folder.
#pragma once

#include <filesystem>

#include "engine/core/Result.h"

namespace engine {

class ScreenCapture {
public:
    static Result<void> CaptureScreenshot(const std::filesystem::path& file);
    // The main camera's view without the interface, transparent where nothing was drawn.
    static Result<void> CaptureTransparent(const std::filesystem::path& file);
};

}  // namespace engine
