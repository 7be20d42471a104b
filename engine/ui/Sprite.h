// A sprite as data: a name, its size in pixels and its pivot; images take their natural size from it.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

class Sprite : public DataAsset {
public:
    std::string spriteName;
    Vector2 size{0.0f, 0.0f};
    Vector2 pivot{0.5f, 0.5f};
    // Left, bottom, right, top insets of a nine-slice sprite, in pixels.
    Vector4 border{0.0f};

    // The sprite's own name, else the asset's.
    const std::string& displayName() const { return spriteName.empty() ? name() : spriteName; }

    static void Reflect(TypeBuilder<Sprite>& t);
};

}  // namespace engine
