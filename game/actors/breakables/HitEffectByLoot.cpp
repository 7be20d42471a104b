/*
 * Picks one hit effect from the dominant loot type at Init and spawns it at the object's position
 * on each damage callback. The enabled flag carries the outcome of Init: without a loot config or
 * a mapped material the component turns itself off.
 */
#include "game/actors/breakables/HitEffectByLoot.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

const std::map<CurrencyType, VFX>& HitEffectByLoot::VfxMap() {
    // Built once on the first call and shared by all instances, so the returned reference and its
    // iterators stay valid.
    static const std::map<CurrencyType, VFX> map{{CurrencyType::Metal, VFX::HitMetal},
                                                 {CurrencyType::Wood, VFX::HitWood},
                                                 {CurrencyType::Stone, VFX::HitStone},
                                                 {CurrencyType::Plastic, VFX::HitPlastic},
                                                 {CurrencyType::Glass, VFX::HitGlass}};
    return map;
}

void HitEffectByLoot::Init() {
    ReceiveDamageCallback::Init();
    const LootConfigContainer* config = _lootConfig.Get();
    const auto found = config != nullptr ? VfxMap().find(config->GetDominantLootType()) : VfxMap().end();
    if (found == VfxMap().end()) {
        SetEnabled(false);
        return;
    }
    _vfxType = found->second;
}

void HitEffectByLoot::OnDamageReceived(const IAttackInfoProvider&) {
    // Needed because _vfxType still holds its default value when Init found no effect, and that
    // must not be spawned.
    if (!enabled()) return;
    PoolableVFX::CreateForGameplay(_vfxType, transform().position());
}

void HitEffectByLoot::Reflect(engine::TypeBuilder<HitEffectByLoot>& t) {
    t.Base<ReceiveDamageCallback>().Field("_lootConfig", &HitEffectByLoot::_lootConfig);
}

namespace {
const engine::TypeRegistrar<HitEffectByLoot> registrar("HitEffectByLoot");
}

}  // namespace vexa
