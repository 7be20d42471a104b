// `NewFennikUpgrade`: a nest level reward that unlocks one friendly minion type (its egg is then called at the nest).
#pragma once

#include "game/core/config/NestUpgrade.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class NewFennikUpgrade : public NestUpgrade {
public:
    NewFennikUpgrade() = default;
    explicit NewFennikUpgrade(AgentType type) : _fennikType(type) {}

    SpriteRef GetIcon() const override;
    std::string GetLabel() const override { return "New Fennik"; }
    engine::Color GetLabelColor() const override { return engine::Color{1.0f, 0.45f, 0.95f, 1.0f}; }
    void Claim() override;
    AgentType FennikType() const { return _fennikType; }

    static void Reflect(engine::TypeBuilder<NewFennikUpgrade>& t);

private:
    AgentType _fennikType{};
};

}  // namespace vexa
