/*
 * Runs the player's attack as a repeating cycle. IsAvailable gathers the targets in range, Perform
 * starts an attack when none is running and the delay has passed, animation events deal the
 * damage, and ResetAttack moves on to the next attack of the list. The _attacking flag ties these
 * together: while it is set the target list is frozen and no second attack starts. IsAvailable has
 * to run before Perform for an attack to begin with fresh targets.
 */
#include "game/actors/player/AbstractPlayerAttackAction.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/anim/SpineAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/GameTime.h"
#include "framework/device/HapticFeedback.h"
#include "framework/utils/Extensions.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/ITargetable.h"
#include "game/actors/targets/Target.h"

namespace vexa {
namespace {

// Drops the height, so that facing and angles are measured on the ground plane and a target on a
// ledge is not outside the arc merely for standing higher.
engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// Degrees between two directions; 0 when either is (nearly) zero.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const double denominator = static_cast<double>(glm::dot(a, a)) * static_cast<double>(glm::dot(b, b));
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp. For (1, 0, 0) and (1, 0, 1) the cosine is 1 / sqrt(2), which gives 45 degrees.
    const double cosine = std::clamp(static_cast<double>(glm::dot(a, b)) / std::sqrt(denominator), -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

// `v` turned by `degrees` about the vertical axis.
engine::Vector3 TurnAboutUp(engine::Vector3 v, float degrees) {
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Positive degrees turn +z towards +x: (0, 0, 1) turned by 90 becomes (1, 0, 0).
    return engine::Vector3(static_cast<float>(v.x * c + v.z * s), v.y, static_cast<float>(-v.x * s + v.z * c));
}

engine::Vector3 BoundsCentre(const Target& target) {
    const engine::Collider* collider = target.Collider();
    return collider != nullptr ? collider->bounds().center : target.transform().position();
}

}  // namespace

void AbstractPlayerAttackAction::Init(vexa::Player& player) {
    _player = engine::Ref<vexa::Player>(&player);
    // Chosen at once, because the range and the damage multiplier are read from the current attack
    // before any attack has run.
    UpdateAttackData();
}

void AbstractPlayerAttackAction::SetAttacks(std::vector<engine::Ref<AttackData>> attacks) {
    _attacks = std::move(attacks);
    // Without this _currentAttack would still refer to the old list. The index is kept, so the new
    // list is entered at that index modulo its size.
    UpdateAttackData();
}

engine::Transform* AbstractPlayerAttackAction::Transform() const {
    const vexa::Player* player = _player.Get();
    return player != nullptr ? &player->transform() : nullptr;
}

void AbstractPlayerAttackAction::UpdateAttackData() {
    // The index keeps growing from attack to attack and the modulo turns the list into a loop:
    // index 5 with 3 attacks picks entry 2. The empty list is handled first, as a modulo by zero
    // is undefined.
    _currentAttack = _attacks.empty() ? engine::Ref<AttackData>()
                                      : _attacks[static_cast<std::size_t>(_attackIndex) % _attacks.size()];
}

float AbstractPlayerAttackAction::GetAttackRange() const {
    const AttackData* attack = _currentAttack.Get();
    const vexa::Player* player = _player.Get();
    // The player's authored collider, else its character controller.
    const engine::Collider* collider = player != nullptr ? player->Collider() : nullptr;
    if (collider == nullptr && player != nullptr) collider = player->GetComponent<engine::Collider>();
    const float radius = collider != nullptr ? std::max(Extensions::GetRadius(collider), 0.0f) : 0.0f;
    // The range counts from the body's edge: an attack range of 2 with a radius of 0.4 reaches 2.4
    // from the centre. Without an attack only the radius remains.
    return (attack != nullptr ? attack->AttackRange() : 0.0f) + radius;
}

// More than a query: it refills the hit buffer and, unless an attack is running, the target list
// that the next attack will use.
bool AbstractPlayerAttackAction::IsAvailable() {
    CollectLayerHits();
    if (_hitsCount == 0) return false;
    CollectTargets();
    return !_targets.empty();
}

void AbstractPlayerAttackAction::CollectLayerHits() {
    // Only the first _hitsCount entries belong to this query; what lies behind them may be left
    // from an earlier one.
    _hitsCount = engine::Physics::OverlapSphereNonAlloc(transform().position(), GetAttackRange(),
                                                        std::span<engine::Collider*>(_hits), Layers());
}

void AbstractPlayerAttackAction::CollectTargets() {
    // The running attack keeps the targets it started with.
    if (_attacking) return;
    _targets.clear();
    for (int i = 0; i < _hitsCount; ++i) {
        const engine::Collider* collider = _hits[static_cast<std::size_t>(i)];
        if (collider == nullptr) continue;
        for (ITargetable* targetable : collider->sceneObject().GetComponents<ITargetable>()) {
            // IsTargetViable also refuses a null Target(), so the pointer below can be listed
            // without another test.
            if (!IsTargetViable(*targetable) || !IsTargetCorrectType(*targetable)) continue;
            vexa::Target* target = targetable->Target();
            // A target reached through several colliders (or markers) is one target: one hit per attack point.
            const bool listed = std::any_of(_targets.begin(), _targets.end(),
                                            [target](const engine::Ref<vexa::Target>& t) { return t.Get() == target; });
            if (!listed) _targets.emplace_back(target);
        }
    }
    if (!_targets.empty()) OrderTargets();
}

std::vector<Target*> AbstractPlayerAttackAction::Targets() const {
    std::vector<vexa::Target*> out;
    for (const engine::Ref<vexa::Target>& target : _targets) {
        // A target destroyed since it was collected resolves to null and is left out, so the
        // result can be shorter than _targets.
        if (vexa::Target* t = target.Get()) out.push_back(t);
    }
    return out;
}

bool AbstractPlayerAttackAction::IsTargetViable(const ITargetable& targetable) const {
    const vexa::Target* target = targetable.Target();
    return target != nullptr && target->IsAlive() && target->IsActive();
}

bool AbstractPlayerAttackAction::IsViable(const vexa::Target* target) const {
    return target != nullptr && IsTargetViable(*target);
}

void AbstractPlayerAttackAction::OrderTargets() {
    // The front entry is the one the player turns to. Priority 2 with 80 health comes before
    // priority 1 with 10 health; at equal priority the weaker target leads, and full ties keep the
    // order in which they were found.
    std::stable_sort(_targets.begin(), _targets.end(),
                     [](const engine::Ref<vexa::Target>& a, const engine::Ref<vexa::Target>& b) {
                         const vexa::Target* x = a.Get();
                         const vexa::Target* y = b.Get();
                         // Null references go last. Two nulls compare false both ways, as the sort
                         // requires of its ordering.
                         if (x == nullptr || y == nullptr) return x != nullptr;
                         if (x->TargetPriority() != y->TargetPriority())
                             return x->TargetPriority() > y->TargetPriority();
                         return x->CurrentHealth() < y->CurrentHealth();
                     });
}

float AbstractPlayerAttackAction::GetDamageMultiplier() const {
    const AttackData* attack = _currentAttack.Get();
    return attack != nullptr ? attack->DamageMultiplier() : 1.0f;
}

void AbstractPlayerAttackAction::Perform() {
    // May be called every frame: a call during an attack or its delay does nothing. The target
    // list is not looked at here, that being the part of IsAvailable.
    if (!_attacking && _nextAttackAvailableTime < GameTime::TimePassed()) StartAttack();
}

void AbstractPlayerAttackAction::StartAttack() {
    // Set before the animation is requested: with nothing to play, the attack completes inside
    // PlayAttackAnimation and clears the flag there. Setting it afterwards would leave the action
    // attacking for good.
    _attacking = true;
    LookAtTarget(GetTargetToLookAt());
    PlayAttackAnimation();
}

Target* AbstractPlayerAttackAction::GetTargetToLookAt() const {
    return _targets.empty() ? nullptr : _targets.front().Get();
}

void AbstractPlayerAttackAction::LookAtTarget(const vexa::Target* target) {
    if (target == nullptr) return;
    if (vexa::Player* player = _player.Get())
        player->SetLookDirection(Flat(BoundsCentre(*target) - transform().position()));
    // ResetAttack does not touch this speed, so it carries over from one attack to the next until
    // Cancel sets it to 0.
    if (engine::SpineAnimator* spine = _spineAnimator.Get()) spine->ReturnSpeed = 0.1f;
}

void AbstractPlayerAttackAction::PlayAttackAnimation() {
    const AttackData* attack = _currentAttack.Get();
    vexa::Player* player = _player.Get();
    engine::AnimationPlayer* animation = player != nullptr ? player->AnimationPlayer() : nullptr;
    const vexa::Animation* clip = attack != nullptr ? attack->Animation() : nullptr;
    const engine::ClipTransition* transition = clip != nullptr ? clip->GetClip() : nullptr;
    // The callbacks hold a reference that they test, not a bare pointer, since an event may fire
    // after the action is gone.
    const engine::Ref<AbstractPlayerAttackAction> self(this);
    if (animation == nullptr || transition == nullptr || transition->Clip.Get() == nullptr) {
        // Nothing to play: the attack lands at once.
        if (attack != nullptr)
            for (std::size_t i = 0; i < attack->AttackDelaysNormalized().size(); ++i)
                DamageTargets();
        // Completion deals a hit of its own, here as in the animated case: two delays make three
        // calls of DamageTargets.
        OnAttackAnimationCompleted();
        return;
    }
    engine::AnimationLayer& layer = animation->Layers(AttackLayer);
    engine::AnimationState* state = layer.Play(*transition, AttackFade, engine::FadeMode::FixedSpeed);
    // Without a state there is nothing to attach events to, so the attack is finished here;
    // otherwise _attacking would stay set and Perform would never start another.
    if (state == nullptr) {
        OnAttackAnimationCompleted();
        return;
    }
    state->SetTime(0.0f);
    // The end event of an earlier attack may have left the layer fading out, so full weight is set
    // outright.
    layer.SetWeight(1.0f);
    engine::AnimationEventSequence events;
    for (float at : attack->AttackDelaysNormalized()) {
        events.Add(at, [self] {
            if (AbstractPlayerAttackAction* action = self.Get()) action->DamageTargets();
        });
    }
    events.Add(attack->FinalizeAttackDelayNormalized(), [self] {
        if (AbstractPlayerAttackAction* action = self.Get()) action->OnAttackAnimationCompleted();
    });
    const engine::Ref<vexa::Player> owner(player);
    // The finalize event ends the attack itself, while this one only fades the layer out. It
    // depends on the player alone and so still works when the action no longer exists.
    events.SetOnEnd([owner] {
        vexa::Player* p = owner.Get();
        if (engine::AnimationPlayer* a = p != nullptr ? p->AnimationPlayer() : nullptr)
            a->Layers(AttackLayer).StartFade(0.0f, LayerFadeOut);
    });
    state->SetEvents(std::move(events));
}

void AbstractPlayerAttackAction::DamageTargets() {
    // A copy: a hit may end a target and its listeners may change the list.
    const std::vector<vexa::Target*> targets = Targets();
    for (vexa::Target* target : targets) {
        // Tested again at the moment of the hit, because a target collected at the start may since
        // have died or moved out of range or out of the arc.
        if (CanAttackTarget(target)) FinalizeAttack(*target, *this);
    }
}

bool AbstractPlayerAttackAction::CanAttackTarget(const vexa::Target* target) const {
    // The order matters: IsViable refuses null before the arc test dereferences the pointer, and
    // the arc test with its rays runs last.
    return IsViable(target) && IsTargetInRange(target) && IsTargetInArc(*target);
}

bool AbstractPlayerAttackAction::IsTargetInRange(const vexa::Target* target) const {
    if (target == nullptr) return false;
    const float range = GetAttackRange();
    // Comparing squares avoids a root: a range of 2.4 accepts squared distances up to 5.76.
    return GetDistanceToTargetSqr(*target) <= range * range;
}

float AbstractPlayerAttackAction::GetDistanceToTargetSqr(const vexa::Target& target) const {
    return target.GetSqrDistance(transform().position());
}

float AbstractPlayerAttackAction::GetAngleToPlayer(const vexa::Target& target) const {
    const vexa::Player* player = _player.Get();
    const engine::Transform* visual = player != nullptr ? player->Visual() : nullptr;
    // The visual model is preferred because its facing can differ from that of this object.
    // IsTargetInArc picks its origin in the same way, so both measure from one place.
    const engine::Transform& from = visual != nullptr ? *visual : transform();
    return AngleBetween(Flat(from.forward()), Flat(BoundsCentre(target) - from.position()));
}

bool AbstractPlayerAttackAction::IsTargetInArc(const vexa::Target& target) const {
    const float halfArc = AttackArcHalfSize();
    // The angle has no sign, so one comparison covers both sides: a half size of 45 spans 90
    // degrees in all.
    if (GetAngleToPlayer(target) <= halfArc) return true;
    // A wide target whose centre is outside the arc is still hit where the arc's edge crosses it.
    const engine::Collider* collider = target.Collider();
    if (collider == nullptr) return false;
    const vexa::Player* player = _player.Get();
    const engine::Transform* visual = player != nullptr ? player->Visual() : nullptr;
    const engine::Transform& from = visual != nullptr ? *visual : transform();
    const engine::Vector3 forward = Flat(from.forward());
    const float range = GetAttackRange();
    // One ray along each edge of the arc: facing +z with a half size of 45 they run towards (0.71,
    // 0, 0.71) and (-0.71, 0, 0.71). Only this target's collider is tested, so other objects in
    // between do not block the hit.
    for (float sign : {1.0f, -1.0f}) {
        engine::Ray ray;
        ray.origin = from.position();
        ray.direction = engine::math::Normalized(TurnAboutUp(forward, sign * halfArc));
        engine::RaycastHit hit;
        if (collider->Raycast(ray, hit, range)) return true;
    }
    return false;
}

void AbstractPlayerAttackAction::FinalizeAttack(vexa::Target& target, const IAttackInfoProvider& attackInfo) {
    target.TakeDamage(attackInfo);
    HapticFeedback::Emit(1);
    // Sound is optional and comes last: a missing link leaves sounds null, and the damage has been
    // dealt all the same.
    Audio* audio = Audio::Instance();
    IAudioResources* resources = audio != nullptr ? audio->Resources() : nullptr;
    vexa::Sounds* sounds = resources != nullptr ? resources->Sounds() : nullptr;
    if (sounds != nullptr) SoundEffect::Play3D(sounds->BaseHit.Get(), target.transform().position());
}

void AbstractPlayerAttackAction::OnAttackAnimationCompleted() {
    // The last hit has to come before the reset, which switches _currentAttack and with it the
    // range and the damage multiplier.
    DamageTargets();
    ResetAttack();
}

void AbstractPlayerAttackAction::ResetAttack() {
    // Taken before the switch, so that the pause is that of the attack just finished: with a delay
    // of 0.4, one ending at 10.0 lets the next start after 10.4.
    const AttackData* finished = _currentAttack.Get();
    ++_attackIndex;
    _nextAttackAvailableTime = GameTime::TimePassed() + (finished != nullptr ? finished->Delay() : 0.0f);
    UpdateAttackData();
    _attacking = false;
}

void AbstractPlayerAttackAction::Cancel() {
    _attacking = false;
    // The next attack begins the list again from its first entry. _nextAttackAvailableTime is left
    // alone, so cancelling does not shorten a delay already running.
    _attackIndex = 0;
    UpdateAttackData();
    if (engine::SpineAnimator* spine = _spineAnimator.Get()) spine->ReturnSpeed = 0.0f;
}

void AbstractPlayerAttackAction::Reflect(engine::TypeBuilder<AbstractPlayerAttackAction>& t) {
    // Only the animator and the attack list are reflected; the player, the targets and the timing
    // are set while running.
    t.Base<PlayerAction>()
        .Field("_spineAnimator", &AbstractPlayerAttackAction::_spineAnimator)
        .Field("_attacks", &AbstractPlayerAttackAction::_attacks);
}

namespace {
const engine::TypeRegistrar<AbstractPlayerAttackAction> registrar("AbstractPlayerAttackAction");
}

}  // namespace vexa
