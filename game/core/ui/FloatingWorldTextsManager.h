// Floating texts standing in the world over objects: damage numbers, a breakable that cannot be broken yet.
#pragma once

#include <string>

#include "engine/ui/WorldText.h"
#include "game/core/ui/FloatingTextManager.h"

namespace vexa {

class FloatingWorldTextsManager : public FloatingTextManager<engine::WorldText> {
public:
    using FloatingTextManager::Spawn;

    // A text in the given colour; its alpha is the colour's until the fade begins.
    engine::WorldText* Spawn(const std::string& text, const engine::Color& colour, const engine::Vector3& position,
                             float animateDistance, float duration);

    static void Reflect(engine::TypeBuilder<FloatingWorldTextsManager>& t);
};

}  // namespace vexa
