// A picture drawn into: one target at a time is active, and draws without a named target go there.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits, TextureFormat format);
    ~RenderTexture() override;

    int depthBits() const { return depthBits_; }

    // Null when none is (the screen).
    static RenderTexture* active() { return active_; }
    static void SetActive(RenderTexture* target) { active_ = target; }

private:
    int depthBits_ = 0;
    static RenderTexture* active_;
};

}  // namespace engine
