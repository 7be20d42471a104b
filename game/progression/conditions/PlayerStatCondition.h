// Holds once a player stat has reached a level; notifies on every change of that stat.
#pragma once

#include "game/core/types/PlayerStat.h"
#include "game/progression/conditions/SubscribableCondition.h"

namespace vexa {

class PlayerStatCondition : public SubscribableCondition {
public:
    PlayerStatCondition() = default;
    PlayerStatCondition(PlayerStat stat, int level) : _statType(stat), _level(level) {}
    PlayerStatCondition(const PlayerStatCondition& other);
    PlayerStatCondition& operator=(const PlayerStatCondition&) = delete;
    ~PlayerStatCondition() override;

    bool IsConditionMet() const override;

    static void Reflect(engine::TypeBuilder<PlayerStatCondition>& t);

protected:
    void SubscribeConditionMetListener() override;
    void UnsubscribeConditionMetListener() override;

private:
    void OnStatChanged(PlayerStat stat);

    PlayerStat _statType = PlayerStat::Evolution;
    int _level = 0;
    bool _attached = false;
};

}  // namespace vexa
