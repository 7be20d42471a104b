/*
 * Allocates zeroed slices of one size and format, at least one slice deep.
 */
#include "engine/render/Texture2DArray.h"

namespace engine {

Texture2DArray::Texture2DArray(int width, int height, int depth, TextureFormat format, bool mipChain)
    : mipChain_(mipChain) {
    Allocate(width, height, depth, format);
}

}  // namespace engine
