// Pictures of one size and format stacked as slices, filled by copying pictures into them.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Texture2DArray : public Texture {
public:
    Texture2DArray(int width, int height, int depth, TextureFormat format, bool mipChain = false);

    bool mipChain() const { return mipChain_; }

private:
    bool mipChain_ = false;
};

}  // namespace engine
