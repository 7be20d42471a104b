/*
 * Finds the hunt's camps through the manager and hands each to the base class's watching, so that
 * every death of a watched camp counts one step towards the requirement fixed at construction.
 */
#include "game/progression/hunt/DestroyCampsObjective.h"

#include "game/actors/camps/Camp.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/CampsManager.h"

namespace vexa {

DestroyCampsObjective::DestroyCampsObjective(CampsManager* camps, vexa::HuntType huntType, int targetRequirement)
    : HuntObjective(huntType, targetRequirement), _camps(camps) {}

const std::vector<engine::Ref<Camp>>& DestroyCampsObjective::Camps() const {
    // The method returns a reference, so the empty answer has to outlive the call; a local that is
    // not static would dangle.
    static const std::vector<engine::Ref<Camp>> none;
    const CampsManager* manager = _camps.Get();
    return manager != nullptr ? manager->ActiveCamps() : none;
}

SpriteRef DestroyCampsObjective::GetIcon() const {
    const GameResources* resources = The::TryResources();
    const SpriteDatabase* sprites = resources != nullptr ? resources->SpriteDatabase() : nullptr;
    return sprites != nullptr ? sprites->GetHuntObjectiveIcon(SpriteDatabase::ObjectiveKind::DestroyCamps, HuntType())
                              : SpriteRef{};
}

void DestroyCampsObjective::SubscribeListeners() {
    // An entry whose camp no longer exists is passed over and adds no step.
    for (const engine::Ref<Camp>& entry : Camps())
        if (Camp* camp = entry.Get()) Watch(*camp);
}

void DestroyCampsObjective::UnsubscribeListeners() {
    StopWatching();
}

}  // namespace vexa
