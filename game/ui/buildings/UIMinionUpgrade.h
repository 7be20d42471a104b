// `UIMinionUpgrade`: the widget of a minion upgrade: the minion's level and the squad power now and after it, the
// upgrade's icon, and in the claim result the level reached with the minion's damage before and after it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentType.h"
#include "game/ui/buildings/UIBuildingAction.h"

namespace vexa {

class UpgradeMinionAction;

class UIMinionUpgrade : public UIBuildingAction {
public:
    static constexpr const char* DefaultStateLevelFormat = "LVL {1}";
    static constexpr const char* FinalStateLevelFormat = "LVL {0}";

    void SetState(BuildingAction::State state) override;
    void UpdateCurrentState() override;
    void ShowClaimResult() override;

    // The icons the state images show.
    const SpriteRef& defaultIconName() const { return _defaultIconName; }
    const SpriteRef& progressIconName() const { return _progressIconName; }
    const SpriteRef& claimIconName() const { return _claimIconName; }
    const SpriteRef& finalIconName() const { return _finalIconName; }

    static void Reflect(engine::TypeBuilder<UIMinionUpgrade>& t);

private:
    const UpgradeMinionAction* MinionAction() const;
    void UpdateDefaultState(AgentType type);

    engine::Ref<engine::Text> _levelIncreaseLabel;
    engine::Ref<engine::Text> _levelUpgradedLabel;
    engine::Ref<engine::Text> _minionDamageLevelOld;
    engine::Ref<engine::Text> _minionDamageLevelNew;
    engine::Ref<engine::Text> _currentSquadPower;
    engine::Ref<engine::Text> _newSquadPower;
    engine::Ref<engine::Image> _defaultImage;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::Image> _claimImage;
    engine::Ref<engine::Image> _finalImage;
    SpriteRef _defaultIconName;
    SpriteRef _progressIconName;
    SpriteRef _claimIconName;
    SpriteRef _finalIconName;
};

}  // namespace vexa
