// A single picture: authored as content (size, format and its first-channel values row by row from the bottom) or
// made in code, for instance from the active render target.
#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format, bool mipChain = false);

    bool mipChain() const { return mipChain_; }
    // Copies the active render target's values from its corner into this picture (as far as both reach).
    void ReadPixels();

    // The engine's plain black picture, shared for the whole process.
    static Texture2D* blackTexture();

    void OnLoaded() override;
    static void Reflect(TypeBuilder<Texture2D>& t);

private:
    // As authored; read into the picture once loaded.
    int authoredWidth_ = 1;
    int authoredHeight_ = 1;
    TextureFormat authoredFormat_ = TextureFormat::R8;
    std::vector<int> pixels_;
    bool mipChain_ = false;
};

}  // namespace engine
