// One line a character may say, with its weight in the random pick.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct RandomDialogue {
    std::string _dialogue;
    std::int32_t _randomnessWeight = 0;

    const std::string& Dialogue() const { return _dialogue; }
    std::int32_t RandomnessWeight() const { return _randomnessWeight; }

    static void Reflect(engine::TypeBuilder<RandomDialogue>& t);
};

}  // namespace vexa
