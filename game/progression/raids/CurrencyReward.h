// An encounter reward of an amount of one currency, paid into the wallet.
#pragma once

#include "game/core/types/CurrencyType.h"
#include "game/progression/raids/EncounterReward.h"

namespace vexa {

class CurrencyReward : public EncounterReward {
public:
    CurrencyReward() = default;
    CurrencyReward(CurrencyType type, int amount) : _currencyType(type), _amount(amount) {}

    void GetReward() const override;
    SpriteRef GetRewardSprite() const override;
    // "+amount".
    std::string GetRewardDescription() const override;
    CurrencyType Type() const { return _currencyType; }
    int Amount() const { return _amount; }

    static void Reflect(engine::TypeBuilder<CurrencyReward>& t);

private:
    CurrencyType _currencyType = CurrencyType::Meat;
    int _amount = 0;
};

}  // namespace vexa
