// `StatIncreaseUpgrade`: a nest level reward shown as one line of the level-up view (a stat's icon and name); claiming
// it changes nothing.
#pragma once

#include "game/core/config/NestUpgrade.h"
#include "game/core/types/AgentStatsType.h"

namespace vexa {

class StatIncreaseUpgrade : public NestUpgrade {
public:
    StatIncreaseUpgrade() = default;
    explicit StatIncreaseUpgrade(AgentStatsType stat) : _statType(stat) {}

    SpriteRef GetIcon() const override;
    std::string GetLabel() const override;

    static void Reflect(engine::TypeBuilder<StatIncreaseUpgrade>& t);

private:
    AgentStatsType _statType{};
    float _value = 0.0f;
};

}  // namespace vexa
