#include "game/core/vfx/PlayerFoliageMover.h"

#include "engine/app/Shader.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerFoliageMover::Update() {
    engine::Transform& own = transform();
    if (!own.hasChanged()) return;
    const engine::Vector3 p = own.position();
    engine::Shader::SetGlobalVector(PlayerPosProperty, engine::Vector4(p.x, p.y, p.z, 0.0f));
    // Seen: the next frame writes again only after the next move.
    own.SetHasChanged(false);
}

void PlayerFoliageMover::Reflect(engine::TypeBuilder<PlayerFoliageMover>&) {}

namespace {
const engine::TypeRegistrar<PlayerFoliageMover> registrar("PlayerFoliageMover");
}

}  // namespace vexa
