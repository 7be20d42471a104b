// `Animation`: an animation asset that resolves to a clip with its transition settings when an agent plays it.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ClipTransition;
}

namespace vexa {

class Animation : public engine::DataAsset {
public:
    // Null when nothing is authored to play.
    virtual const engine::ClipTransition* GetClip() const = 0;

    static void Reflect(engine::TypeBuilder<Animation>& t);
};

}  // namespace vexa
