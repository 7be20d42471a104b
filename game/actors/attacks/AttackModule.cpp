/*
 * Runs one attack at a time, from its start to its completion or cancellation. Starting picks a
 * handler, plays the clip and hangs callbacks on it; those callbacks then drive the commits and
 * the loop count, while `Update` and the agent's death can cut the attack short. Both endings let
 * the handler finish before forgetting it, clear the running flag, and only then tell listeners. A
 * counter of starts ties each clip callback to the attack that set it.
 */
#include "game/actors/attacks/AttackModule.h"

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/attacks/AttackSounds.h"
#include "game/actors/attacks/LaserAttackHandler.h"

namespace vexa {

// May run again with another agent: the subscription to the previous one is dropped first, so only
// the current agent's death cancels attacks.
void AttackModule::Init(AIAgent& aiAgent) {
    Module::Init(aiAgent);
    if (AIAgent* previous = _subscribedAgent.Get()) previous->Died.Remove(this, &AttackModule::OnAgentDied);
    _subscribedAgent = engine::Ref<AIAgent>(&aiAgent);
    aiAgent.Died.Add(this, &AttackModule::OnAgentDied);
}

void AttackModule::AddAttackHandler(std::unique_ptr<AttackModuleHandler> handler) {
    if (handler != nullptr) _attackHandlers.push_back(std::move(handler));
}

std::string AttackModule::Describe() const {
    const AIAgent* a = agent();
    return "Agent " + (a != nullptr ? a->sceneObject().name() : sceneObject().name());
}

// The module's own playback component wins; without one, the agent's animator supplies it.
engine::AnimationPlayer* AttackModule::Player() const {
    if (engine::AnimationPlayer* player = _animationPlayer.Get()) return player;
    const AIAgent* a = agent();
    const AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr;
    return animator != nullptr ? animator->AnimationPlayer() : nullptr;
}

// The state belongs to the player, so the stored pointer is handed out only while a player can
// still be found.
engine::AnimationState* AttackModule::AnimationState() const {
    return Player() != nullptr ? _animationState : nullptr;
}

void AttackModule::StartAttack(Target* target, AttackData* attack) {
    AIAgent* a = agent();
    if (attack == nullptr || a == nullptr) {
        engine::Log::Error(Describe() +
                           (a == nullptr ? " started an attack before its module was set up"
                                         : " was asked to start an attack without attack data") +
                           "; the attack is cancelled.");
        CancelAttack();
        return;
    }
    // A replaced attack raises neither `AttackCompleted` nor `AttackCancelled`; listeners only see
    // the next `AttackStarted`.
    if (_running) {
        // Replaced: the old attack's handler lets go (a laser goes dark) and its invincibility ends with it.
        if (_activeAttackHandler != nullptr) _activeAttackHandler->EndAttack();
        RestoreState();
    }
    _attack = engine::Ref<AttackData>(attack);
    // List order decides between handlers that take the same attack. If none takes it, the clip
    // still plays and its loops still count, but commits do nothing.
    for (const std::unique_ptr<AttackModuleHandler>& handler : _attackHandlers) {
        if (!handler->CanStartAttack(*attack)) continue;
        // Must precede the handler's `StartAttack`, which sets up the beam with this attacker
        // straight away.
        if (auto* laser = dynamic_cast<LaserAttackHandler*>(handler.get())) laser->SetAttacker(this);
        _activeAttackHandler = handler.get();
        handler->StartAttack(*a, target, *attack);
        break;
    }
    _loops = 0;
    _running = true;
    ++_attackId;
    if (attack->ImmuneDuringAttack()) {
        a->ToggleInvincible(true);
        _madeInvincible = true;
    }
    AttackSounds::Play(attack->AnimationStartSfx(), a->transform().position());

    // Cleared first, so that a missing player or clip is recognised below instead of reusing the
    // last attack's state.
    _animationState = nullptr;
    engine::AnimationPlayer* player = Player();
    const vexa::Animation* animation = attack->Animation();
    const engine::ClipTransition* clip = animation != nullptr ? animation->GetClip() : nullptr;
    if (player != nullptr && clip != nullptr) {
        engine::AnimationLayer& layer = player->Layers(AnimLayer);
        _animationState = layer.Play(*clip, FadeDuration, engine::FadeMode::FixedSpeed);
        // A layer still fading out after an earlier attack's end would stop this clip once it reaches 0.
        if (_animationState != nullptr && layer.TargetWeight() < 1.0f) layer.StartFade(1.0f, FadeDuration);
    }
    if (_animationState != nullptr) {
        // Hit points are fractions of the clip, so it has to run from its beginning even if the
        // layer returns a state that was already part way through.
        _animationState->SetTime(0.0f);
        engine::AnimationEventSequence events;
        const engine::Ref<AttackModule> self(this);
        const int id = _attackId;
        // An earlier attack's clip may still fade out on the layer: its events must not reach this attack.
        for (float at : attack->AttackDelaysNormalized()) {
            events.Add(at, [self, id] {
                if (AttackModule* m = self.Get(); m != nullptr && m->_attackId == id) m->CommitAttack();
            });
        }
        // An authored point of 1.0 fires at 0.99 of the clip. On the last loop this completes the
        // attack, so a hit point placed after it no longer lands.
        events.Add(attack->FinalizeAttackDelayNormalized() * FinalizeFactor, [self, id] {
            if (AttackModule* m = self.Get(); m != nullptr && m->_attackId == id) m->FinalizeAttack();
        });
        _animationState->SetEvents(std::move(events));
    }
    // Listeners of `AttackStarted` may cancel this attack or start another, so the check below
    // acts only if this one is still running.
    const int id = _attackId;
    AttackStarted.Raise();
    if (_animationState == nullptr && _running && _attackId == id) {
        // Without a clip no hit point or loop end ever comes: the attack would never end.
        engine::Log::ErrorOnce("AttackModule.NoClip." + sceneObject().name(),
                               Describe() +
                                   " has an attack without a clip to play (or no playback component); its "
                                   "attacks are cancelled.",
                               this);
        CancelAttack();
    }
}

// A hit point reached while the target is gone or out of range is skipped without an event, and
// the attack carries on. With no active handler, as after an ending, it does nothing either.
void AttackModule::CommitAttack() {
    if (_activeAttackHandler == nullptr || !_activeAttackHandler->CanHandleAttack()) return;
    _activeAttackHandler->HandleAttack();
    AttackCommit.Raise();
}

// Runs once per pass of the clip. With 3 loops, the first two passes raise the count to 1 and 2
// and return, and the third completes the attack; 0 and 1 both complete on the first pass, and -1
// repeats until something else ends it.
void AttackModule::FinalizeAttack() {
    const AttackData* attack = _attack.Get();
    // A clip that plays on after its attack completed finalises nothing more.
    if (!_running || attack == nullptr) return;
    // An attack without hit points strikes once per pass, here at its finalising point.
    if (attack->AttackDelaysNormalized().empty()) CommitAttack();
    if (attack->AttackLoops() == -1) return;
    if (++_loops < attack->AttackLoops()) return;
    // State and id are taken before completing, because a listener that starts another attack
    // replaces both.
    engine::AnimationState* state = AnimationState();
    const int id = _attackId;
    CompleteAttack();
    // A listener may have started the next attack at once: its clip must not fade out at this one's end.
    if (state != nullptr && _attackId == id) {
        const engine::Ref<AttackModule> self(this);
        state->Events().SetOnEnd([self, id] {
            if (AttackModule* m = self.Get(); m != nullptr && m->_attackId == id) m->RestoreAnim();
        });
    }
}

// Leaves the layer's weight alone, so the rest of the clip can play out. The running flag is
// cleared before the event, so a listener can start the next attack without it being treated as a
// replacement.
void AttackModule::CompleteAttack() {
    if (_activeAttackHandler != nullptr) _activeAttackHandler->EndAttack();
    RestoreState();
    _running = false;
    AttackCompleted.Raise();
}

// Unlike completion, this fades the layer out at once. The fade comes before the event, so an
// attack started by a listener can raise the weight again afterwards. Callbacks left on the clip
// still match the id, but find no handler and no running attack. Also raises the event when
// nothing was running.
void AttackModule::CancelAttack() {
    if (_activeAttackHandler != nullptr) _activeAttackHandler->EndAttack();
    RestoreState();
    RestoreAnim();
    _running = false;
    AttackCancelled.Raise();
}

// Lifts invincibility only if this module granted it, so a grant made elsewhere is not revoked by
// an attack that never asked for one. Handlers must be ended before this call, which forgets the
// active one.
void AttackModule::RestoreState() {
    if (_madeInvincible) {
        if (AIAgent* a = agent()) a->ToggleInvincible(false);
        _madeInvincible = false;
    }
    _activeAttackHandler = nullptr;
}

void AttackModule::RestoreAnim() {
    if (engine::AnimationPlayer* player = Player()) player->Layers(AnimLayer).StartFade(0.0f, FadeDuration);
}

int AttackModule::Damage() const {
    return _activeAttackHandler != nullptr ? _activeAttackHandler->Damage() : 0;
}

// The last attack stays referenced after it ends, so its multiplier can still be read then,
// whereas `Damage` falls to 0 with the handler.
float AttackModule::DamageMultiplier() const {
    const AttackData* attack = _attack.Get();
    return attack != nullptr ? attack->DamageMultiplier() : 1.0f;
}

engine::Transform* AttackModule::Transform() const {
    AIAgent* a = agent();
    return a != nullptr ? &a->transform() : nullptr;
}

// Once an attack has completed there is no active handler, so a target walking away during the
// clip's tail cancels nothing.
void AttackModule::Update() {
    if (_activeAttackHandler != nullptr && _activeAttackHandler->ShouldCancelAttack()) CancelAttack();
}

// The guard keeps an idle agent's death from raising `AttackCancelled`.
void AttackModule::OnAgentDied(Target&) {
    if (_running) CancelAttack();
}

// Ends the handler directly rather than cancelling, so no event is raised during destruction.
void AttackModule::OnDestroy() {
    if (AIAgent* a = _subscribedAgent.Get()) a->Died.Remove(this, &AttackModule::OnAgentDied);
    // A laser left on by a module destroyed mid-attack would stay on.
    if (_activeAttackHandler != nullptr) _activeAttackHandler->EndAttack();
    _activeAttackHandler = nullptr;
}

void AttackModule::Reflect(engine::TypeBuilder<AttackModule>& t) {
    t.Base<Module>()
        .Field("_attackHandlers", &AttackModule::_attackHandlers)
        .Field("_animationPlayer", &AttackModule::_animationPlayer)
        .Method("CommitAttack", &AttackModule::CommitAttack)
        .Method("CancelAttack", &AttackModule::CancelAttack)
        .Method("CompleteAttack", &AttackModule::CompleteAttack);
}

namespace {
const engine::TypeRegistrar<AttackModule> registrar("AttackModule");
}

}  // namespace vexa
