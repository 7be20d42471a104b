#include "game/progression/buildings/UpgradeNestAction.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/Reflect.h"
#include "game/core/level/NestEvents.h"
#include "game/core/remote/Remote.h"
#include "game/progression/buildings/Building.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeNestAction> registrar("UpgradeNestAction");
}

UpgradeNestAction::~UpgradeNestAction() {
    StopListening();
}

void UpgradeNestAction::Init(Building* owner, ActionSave& save) {
    BuildingAction::Init(owner, save);
    StopListening();
    if (owner == nullptr) return;
    owner->LevelledUp.Add(this, &UpgradeNestAction::CheckSkipToFirstLevel);
    _listened = owner;
    // At load the nest is not listening yet (it wakes after the building that sets this action up), so a free level
    // owed by a nest built before waits for the first frame, when everything is awake.
    if (_started) CheckSkipToFirstLevel(owner->Level());
}

void UpgradeNestAction::Start() {
    _started = true;
    if (Building* owner = _listened.Get()) CheckSkipToFirstLevel(owner->Level());
}

void UpgradeNestAction::CheckSkipToFirstLevel(int level) {
    if (level != 1 || NestEvents::Level() != 0) return;
    StopListening();
    // Granted without a claim: no payment, no timer.
    OnComplete();
}

void UpgradeNestAction::StopListening() {
    if (Building* building = _listened.Get())
        building->LevelledUp.Remove(this, &UpgradeNestAction::CheckSkipToFirstLevel);
    _listened.Reset();
}

int UpgradeNestAction::GetActionLevel() const {
    return NestEvents::Level();
}

int UpgradeNestAction::GetMaxLevel() const {
    return Remote::MaxNestLevel();
}

bool UpgradeNestAction::CanInteract() const {
    const Building* owner = GetOwner();
    return BuildingAction::CanInteract() && owner != nullptr && owner->Level() > 0;
}

void UpgradeNestAction::OnComplete() {
    BuildingAction::OnComplete();
    NestEvents::LevelUpRequested.Raise();
    engine::ParticleSystem* particle = _onUpgradeParticle.Get();
    if (particle == nullptr) return;
    particle->Play();
    if (SoundEffect* sound = _nestBuildSound.Get()) SoundEffect::Play3D(sound, &transform());
}

void UpgradeNestAction::OnDestroy() {
    StopListening();
    BuildingAction::OnDestroy();
}

void UpgradeNestAction::Reflect(engine::TypeBuilder<UpgradeNestAction>& t) {
    t.Base<BuildingAction>()
        .Field("_onUpgradeParticle", &UpgradeNestAction::_onUpgradeParticle)
        .Field("_nestBuildSound", &UpgradeNestAction::_nestBuildSound);
}

}  // namespace vexa
