// An OpenGL context without a display or a window (EGL's surfaceless platform; Mesa's software rasteriser where no
// GPU is), for pictures of headless runs and for tests. Current on the calling thread while it lives.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {

class OffscreenContext {
public:
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Fails with the step that did (no EGL, no surfaceless platform, no OpenGL 4.3 core context).
    static Result<std::unique_ptr<OffscreenContext>> Create();

    // The renderer's name, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;
    // How many were made in this process: a run that draws nothing makes none.
    static int createdCount();

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
