/*
 * Adds revival, registration under its own type, and turns that settle the procedural tail and
 * spine to the base agent. Teleport goes through ForceLookDirection, which mutes both animators
 * for a moment; the restores that follow write into this agent's fields, so OnDestroy has to end
 * them while the agent still exists.
 */
#include "game/actors/agents/VexaAgent.h"

#include "engine/anim/SpineAnimator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tweens.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/utils/MotionInfluence.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void VexaAgent::Register(engine::Component& registryObject) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<VexaAgent>(&registryObject);
}

void VexaAgent::Unregister(engine::Component& registryObject) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Unregister<VexaAgent>(&registryObject);
}

void VexaAgent::Teleport(engine::Vector3 position, engine::Vector3 direction) {
    // The base call comes first, so that the spine is reposed from where the agent ends up and not
    // from where it left.
    AIAgent::Teleport(position, direction);
    ForceLookDirection(direction);
}

void VexaAgent::ForceLookDirection(engine::Vector3 direction) {
    SetLookDirection(direction);
    engine::SpineAnimator* spine = _spineAnimator.Get();
    // Tail and spine are each optional: a null one is skipped, and the turn itself still happens.
    if (spine != nullptr) spine->ReposeSpine();
    if (engine::TailAnimator* tail = _tailAnimator.Get()) MotionInfluence::MuteForAMoment(*tail, _tailInfluence);
    if (spine != nullptr) MotionInfluence::MuteForAMoment(*spine, _spineInfluence);
}

void VexaAgent::ReviveVexaAgent() {
    // The death layer is faded out so that the poses beneath it show again. Without an animator
    // the rest of the revival still runs.
    if (AgentAnimator* animator = Animator()) animator->FadeOutLayer(kDeathLayer, AgentAnimator::kFade);
    ModifyHealth(MaxHealth());
    ResetComponents();
    if (engine::TailAnimator* tail = _tailAnimator.Get()) tail->SetEnabled(true);
    // The tree is enabled last, so that its tasks find health and components already restored.
    if (engine::bt::BehaviorTree* tree = BehaviorTree()) tree->EnableBehavior();
}

void VexaAgent::RestoreHealth() {
    ModifyHealth(MaxHealth());
}

void VexaAgent::OnDestroy() {
    // The pending restores write into this agent's fields.
    if (engine::TailAnimator* tail = _tailAnimator.Get()) engine::Tweens::Kill(tail);
    if (engine::SpineAnimator* spine = _spineAnimator.Get()) engine::Tweens::Kill(spine);
    AIAgent::OnDestroy();
}

void VexaAgent::Reflect(engine::TypeBuilder<VexaAgent>& t) {
    t.Base<AIAgent>()
        .Field("_deathAnimation", &VexaAgent::_deathAnimation)
        .Field("_tailAnimator", &VexaAgent::_tailAnimator)
        .Field("_spineAnimator", &VexaAgent::_spineAnimator)
        .Method("ReviveVexaAgent", &VexaAgent::ReviveVexaAgent)
        .Method("RestoreHealth", &VexaAgent::RestoreHealth);
}

namespace {
const engine::TypeRegistrar<VexaAgent> registrar("VexaAgent");
}

}  // namespace vexa
