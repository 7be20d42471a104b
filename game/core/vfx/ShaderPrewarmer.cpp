/*
 * Walks the list of shader-variant collections at creation and warms each one, so that cost falls
 * at load time instead of during play.
 */
#include "game/core/vfx/ShaderPrewarmer.h"

#include "engine/app/ShaderVariantCollection.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void ShaderPrewarmer::Awake() {
    for (const auto& collection : _prewarmCollecions) {
        // An empty reference is skipped without ending the loop.
        if (const engine::ShaderVariantCollection* variants = collection.Get()) variants->WarmUp();
    }
}

void ShaderPrewarmer::Reflect(engine::TypeBuilder<ShaderPrewarmer>& t) {
    t.Field("_prewarmCollecions", &ShaderPrewarmer::_prewarmCollecions);
}

namespace {
const engine::TypeRegistrar<ShaderPrewarmer> registrar("ShaderPrewarmer");
}

}  // namespace vexa
