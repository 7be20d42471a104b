// `Projectile`: a pooled shot that players' guns, agents and turrets launch at a point. Here are how one is taken
// from its pool and how it goes back when it reports its hit; its flight and the damage it does on landing come
// with the projectile kinds.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/AttackInfo.h"
#include "game/core/types/ProjectileType.h"

namespace vexa {

class Projectile : public engine::Component {
public:
    using Type = ProjectileType;

    // Raised when the projectile lands or hits.
    engine::Event<Projectile&> HitCallback;

    // The templates database's projectile of the kind from the game's pool (grown one at a time), placed at
    // `position` facing `forward`, that returns itself to the pool when it reports its hit. Null without a template
    // or a pool system.
    static Projectile* Create(Type type, engine::Vector3 position, engine::Vector3 forward);

    // Sends it at `targetPoint` with the hit record; `targetLayers` are what it may hit.
    virtual void Init(engine::Vector3 targetPoint, const AttackInfo& attackInfo, engine::LayerMask targetLayers,
                      bool showLandingVisual);
    // For the kinds' flight to call when the shot is over.
    void ReportHit() { HitCallback.Raise(*this); }

    engine::Vector3 TargetPoint() const { return _targetPoint; }
    const std::optional<AttackInfo>& GetAttackInfo() const { return _attackInfo; }
    engine::LayerMask TargetLayers() const { return _targetLayers; }
    bool ShowLandingVisual() const { return _showLandingVisual; }

    static void Reflect(engine::TypeBuilder<Projectile>& t);

private:
    engine::Vector3 _targetPoint{0.0f};
    std::optional<AttackInfo> _attackInfo;
    engine::LayerMask _targetLayers;
    bool _showLandingVisual = false;
};

}  // namespace vexa
