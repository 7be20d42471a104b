/*
 * Adds a coloured variant of the inherited world-text spawn and registers the manager for
 * reflection.
 */
#include "game/core/ui/FloatingWorldTextsManager.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

engine::WorldText* FloatingWorldTextsManager::Spawn(const std::string& text, const engine::Color& colour,
                                                    const engine::Vector3& position, float animateDistance,
                                                    float duration) {
    // This four-argument overload is the base's, visible only through the header's
    // using-declaration; the colour goes on afterwards, and a null instance is handed back as it
    // is.
    engine::WorldText* instance = Spawn(text, position, animateDistance, duration);
    if (instance != nullptr) instance->SetColor(colour);
    return instance;
}

void FloatingWorldTextsManager::Reflect(engine::TypeBuilder<FloatingWorldTextsManager>& t) {
    ReflectFields(t);
}

namespace {
const engine::TypeRegistrar<FloatingWorldTextsManager> registrar("FloatingWorldTextsManager");
}

}  // namespace vexa
