// `LootDropper`: spreads the loot steps of its object's source over the health of its `Target`; a hit that takes the
// health past step boundaries drops those steps, the last only on death. Each step drops at most once, so health
// regained never lets a step drop again.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/loot/Loot.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ILootConfigProvider;
class Target;

class LootDropper : public engine::Component {
public:
    // Finds the target and loot source on its object (removing itself without either) and starts listening.
    void Init();
    // True when a step not dropped yet holds loot of that currency.
    bool HasLoot(CurrencyType type);
    float LootDropInterval() const;

    int lootDropStep() const { return _lootDropStep; }
    // How many steps have dropped so far (never goes down).
    int droppedSteps() const { return _droppedSteps; }
    bool initialized() const { return _initialized; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<LootDropper>& t);

private:
    void CompleteInit();
    int ComputeDropStep() const;
    void OnDamageReceived();
    const char* Source() const;

    engine::Ref<Target> _target;
    engine::Ref<ILootConfigProvider> _lootConfigProvider;
    std::vector<std::vector<Loot>> _lootConfig;
    int _lootDropStep = 0;
    int _droppedSteps = 0;
    bool _initialized = false;

    engine::Subscription _lootChanged;
    engine::Subscription _healthChanged;
    engine::Subscription _damageReceived;
};

}  // namespace vexa
