// Shared pieces of the loot suites: a target with a fixed maximum health, a plain hit, and a wallet on a fresh save
// store whose gains are recorded in order.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "framework/save/Save.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/Target.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"

namespace vexa::test::loot {

class TestTarget : public Target {
public:
    int MaxHealth() const override { return max; }
    int max = 100;
};

class Hit : public IAttackInfoProvider {
public:
    explicit Hit(int damage) : _damage(damage) {}
    int Damage() const override { return _damage; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return nullptr; }

private:
    int _damage;
};

// Every change of a saved count, in order (reserve-only moves are left out).
class WalletRecorder {
public:
    void Start() {
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        _sub = Currencies::CurrencyModified.Subscribe([this](CurrencyType type, int change) {
            if (change != 0) gains.emplace_back(type, change);
        });
    }
    void Stop() {
        _sub.Reset();
        Save::ResetSave();
    }

    std::vector<std::pair<CurrencyType, int>> gains;

private:
    engine::Subscription _sub;
};

}  // namespace vexa::test::loot
