// `PlayerFoliageMover`: hands the player's position to the foliage shaders ("_PlayerPos") whenever it moved.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PlayerFoliageMover : public engine::Component {
public:
    static constexpr const char* PlayerPosProperty = "_PlayerPos";

    void Update() override;

    static void Reflect(engine::TypeBuilder<PlayerFoliageMover>& t);
};

}  // namespace vexa
