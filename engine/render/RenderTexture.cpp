#include "engine/render/RenderTexture.h"

#include "engine/core/ProcessState.h"

namespace engine {

RenderTexture* RenderTexture::active_ = nullptr;

namespace {
const ProcessReset reset{[] { RenderTexture::SetActive(nullptr); }};
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format) : depthBits_(depthBits) {
    Allocate(width, height, 1, format);
}

RenderTexture::~RenderTexture() {
    // A target released while active leaves the screen active.
    if (active_ == this) active_ = nullptr;
}

}  // namespace engine
