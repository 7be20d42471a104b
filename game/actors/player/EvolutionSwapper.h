// `EvolutionSwapper`: switches an evolving companion between the looks of its evolution states (mesh, material and
// scale), by index.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/anim/SwapperGeneric.h"
#include "game/actors/player/EvolutionState.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace vexa {

class EvolutionSwapper : public SwapperGeneric<EvolutionState> {
public:
    // A development preview: the skins database's default skin of the index (clamped); nothing without a database.
    void SwapTest(int index);

    static void Reflect(engine::TypeBuilder<EvolutionSwapper>& t);

protected:
    void HandleSwap(const EvolutionState& state) override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> _filter;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace vexa
