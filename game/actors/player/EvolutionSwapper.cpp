/*
 * Puts one look of an evolving companion onto its scene parts. HandleSwap takes a state and sets
 * the transform's scale and the renderers' mesh and material, while SwapTest builds a temporary
 * state from a database skin and sends it down the same path. The part references are reflected
 * fields, and one that is unset is skipped without stopping the others.
 */
#include "game/actors/player/EvolutionSwapper.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinData.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

void EvolutionSwapper::HandleSwap(const EvolutionState& state) {
    if (engine::Transform* scaled = _transform.Get()) scaled->SetLocalScale(engine::Vector3(state.scale));
    if (engine::SkinnedMeshRenderer* skinned = _filter.Get()) {
        skinned->SetSharedMesh(state.mesh);
        skinned->SetMaterial(state.material);
    }
    // This renderer receives the material only, so its mesh stays as it was.
    if (engine::Renderer* second = _renderer.Get()) second->SetMaterial(state.material);
}

void EvolutionSwapper::SwapTest(int index) {
    const GameResources* resources = The::TryResources();
    const SkinsDatabase* skins = resources != nullptr ? resources->SkinsDatabase() : nullptr;
    if (skins == nullptr) return;
    const SkinData& skin = skins->GetDefaultSkin(index);
    // Renderers here draw with one material: the skin's first.
    const std::string material = skin.Materials().empty() ? std::string() : skin.Materials().front();
    // The braces fill the state in its declaration order, mesh, material, scale, so reordering
    // those fields would break this line.
    HandleSwap(EvolutionState{skin.Mesh(), material, skin.Scale()});
}

void EvolutionState::Reflect(engine::TypeBuilder<EvolutionState>& t) {
    t.Field("mesh", &EvolutionState::mesh)
        .Field("material", &EvolutionState::material)
        .Field("scale", &EvolutionState::scale);
}

void EvolutionSwapper::Reflect(engine::TypeBuilder<EvolutionSwapper>& t) {
    ReflectOptions(t);
    t.Field("_filter", &EvolutionSwapper::_filter)
        .Field("_renderer", &EvolutionSwapper::_renderer)
        .Field("_transform", &EvolutionSwapper::_transform);
}

namespace {
const engine::TypeRegistrar<EvolutionState> stateRegistrar("EvolutionState");
const engine::TypeRegistrar<EvolutionSwapper> registrar("EvolutionSwapper");
}  // namespace

}  // namespace vexa
