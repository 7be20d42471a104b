// The hit effect of a breakable chosen by the material of its loot (metal, wood, stone, plastic, glass): every hit,
// refused ones included, puts that pooled effect at the object. An object whose loot is of no such material shows
// none.
#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "game/actors/targets/ReceiveDamageCallback.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/VFX.h"

namespace vexa {

class LootConfigContainer;

class HitEffectByLoot : public ReceiveDamageCallback {
public:
    static const std::map<CurrencyType, VFX>& VfxMap();
    VFX VfxType() const { return _vfxType; }

    static void Reflect(engine::TypeBuilder<HitEffectByLoot>& t);

protected:
    void Init() override;
    void OnDamageReceived(const IAttackInfoProvider& attackInfo) override;

private:
    engine::Ref<LootConfigContainer> _lootConfig;
    VFX _vfxType{};
};

}  // namespace vexa
