// `PoolableVFX`: a pooled particle effect that goes back to its pool by itself when its particle system stops.
#pragma once

#include <functional>

#include "engine/anim/IParticleSystemStopped.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/core/IPoolable.h"
#include "game/core/types/VFX.h"

namespace vexa {

class PoolSystem;

class PoolableVFX : public engine::Component, public IPoolable, public engine::IParticleSystemStopped {
public:
    // An active instance from the game's pool system; null without one or without a template.
    static PoolableVFX* CreateForGameplay(PoolableVFX* templateVfx, std::function<void()> returnCallback = {});
    // The templates database's effect of the kind, placed at `position`.
    static PoolableVFX* CreateForGameplay(VFX vfxType, engine::Vector3 position,
                                          std::function<void()> returnCallback = {});
    // The same from the interface's effect pool.
    static PoolableVFX* CreateForUI(PoolableVFX* templateVfx, std::function<void()> returnCallback = {});

    void Init(PoolableVFX* templateVfx, std::function<void()> returnCallback);
    virtual void ReturnToPool();
    void OnSpawn() override;
    void OnReturn() override;
    void OnParticleSystemStopped() override;

    PoolableVFX* Template() const { return template_.Get(); }
    vexa::PoolSystem* PoolSystem() const { return poolSystem.Get(); }

    static void Reflect(engine::TypeBuilder<PoolableVFX>& t);

private:
    static PoolableVFX* Create(vexa::PoolSystem* pools, PoolableVFX* templateVfx, std::function<void()> returnCallback);

    // Empty for an effect placed straight in a scene: such an effect stays where it is when it stops.
    engine::Ref<PoolableVFX> template_;
    engine::Ref<vexa::PoolSystem> poolSystem;
    std::function<void()> _returnCallback;
};

}  // namespace vexa
