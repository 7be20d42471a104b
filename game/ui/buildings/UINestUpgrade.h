// `UINestUpgrade`: the widget of a nest upgrade: the nest level, the squad power now and after it, each payment cell
// with one reward of the level, and in the claim result the level reached and any minion type it unlocked.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/core/config/NestUpgradesConfig.h"
#include "game/core/types/AgentType.h"
#include "game/ui/buildings/UIBuildingAction.h"

namespace vexa {

class UINewFennikUnlocked;

class UINestUpgrade : public UIBuildingAction {
public:
    static constexpr const char* TitleFormat = "NEST LEVEL <color=white>{0}</color>";
    static constexpr const char* LevelFormat = "LVL {0}";
    // No minion type remembered.
    static constexpr AgentType kNoMinion = AgentType::Undefined;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetState(BuildingAction::State state) override;
    void UpdateCurrentState() override;
    void RefreshCells() override;
    void ShowClaimResult() override;

    AgentType unlockedMinion() const { return _unlockedMinion; }

    static void Reflect(engine::TypeBuilder<UINestUpgrade>& t);

private:
    void UpdateDefaultState();
    NestUpgradesConfig::NestLevelInfo CurrentLevelInfo() const;
    void OnMinionUnlocked(AgentType type);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _oldValueLabel;
    engine::Ref<engine::Text> _newValueLabel;
    engine::Ref<engine::Text> _finalLevelLabel;
    engine::Ref<engine::Text> _finalSquadPower;
    engine::Ref<UINewFennikUnlocked> _uiNewFennikUnlocked;
    engine::Ref<NestUpgradesConfig> _upgradesConfig;
    AgentType _unlockedMinion = kNoMinion;
    engine::Subscription _minionUnlocked;
};

}  // namespace vexa
