// `AttackData`: one attack of an agent: its clip and timing, range and view cone, sounds, ground marker and the
// behaviour sub-trees around it. Its kinds choose the handler that runs it.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Animation;

// Read-only to its users: the getters are const and there are no setters, so Reflect is the one
// place that exposes the fields for writing.
class AttackData : public engine::DataAsset {
public:
    // The return type needs its `vexa::` prefix because the method has the same name as the class;
    // inside this class a bare `Animation` means the method.
    vexa::Animation* Animation() const { return _animation.Get(); }
    // Sounds are named entries of the game's sound set.
    const std::string& AttackSfx() const { return _attackSfx; }
    float DamageMultiplier() const { return _damageMultiplier; }
    float AttackRange() const { return _attackRange; }
    int AttackLoops() const { return _attackLoops; }
    bool CanBeCancelled() const { return _canBeCancelled; }
    bool TurnWhileAttacking() const { return _turnWhileAttacking; }
    float TurnSpeedWhileAttacking() const { return _turnSpeedWhileAttacking; }
    float AttackAngle() const { return _attackAngle; }
    float Delay() const { return _delay; }
    float FinalizeAttackDelayNormalized() const { return _finalizeAttackDelayNormalized; }
    const std::string& AnimationStartSfx() const { return _animationStartSfx; }
    // This getter and the three below resolve a reference that starts out empty, so a caller has
    // to expect null when nothing was assigned.
    engine::Template* AttackIndicator() const { return _attackIndicator.Get(); }
    engine::Template* PreAttackBehavior() const { return _preAttackBehavior.Get(); }
    engine::Template* PostAttackBehavior() const { return _postAttackBehavior.Get(); }
    engine::Template* AttackBehavior() const { return _attackBehavior.Get(); }
    bool ImmuneDuringAttack() const { return _immuneDuringAttack; }
    // Returned by reference to avoid a copy; it is valid only as long as the asset is.
    const std::vector<float>& AttackDelaysNormalized() const { return _attackDelaysNormalized; }

    static void Reflect(engine::TypeBuilder<AttackData>& t);

private:
    engine::Ref<vexa::Animation> _animation;
    std::string _attackSfx;
    float _damageMultiplier = 1.0f;
    float _attackRange = 1.0f;
    int _attackLoops = 1;
    bool _canBeCancelled = false;
    bool _turnWhileAttacking = false;
    // Independent of the flag above: by default the getter returns 3.0 although turning is off, so
    // readers must check TurnWhileAttacking() themselves.
    float _turnSpeedWhileAttacking = 3.0f;
    float _attackAngle = 30.0f;
    float _delay = 1.0f;
    float _finalizeAttackDelayNormalized = 0.3f;
    std::string _animationStartSfx;
    engine::Ref<engine::Template> _attackIndicator;
    engine::Ref<engine::Template> _preAttackBehavior;
    engine::Ref<engine::Template> _postAttackBehavior;
    engine::Ref<engine::Template> _attackBehavior;
    bool _immuneDuringAttack = false;
    // Empty by default, and handed out exactly as stored: this class neither sorts nor clamps the
    // entries.
    std::vector<float> _attackDelaysNormalized;
};

}  // namespace vexa
