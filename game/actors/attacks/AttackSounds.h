// `AttackSounds`: plays an attack's named sound of the game's sound set in 3D; an empty or unknown name is silent.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace vexa {

class AttackSounds {
public:
    static void Play(const std::string& name, engine::Vector3 position);
};

}  // namespace vexa
