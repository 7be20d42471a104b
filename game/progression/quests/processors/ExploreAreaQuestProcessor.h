// The processor of an `ExploreAreaQuest`: counts the unlocks of its area type, from 1 when the given area manager
// has it unlocked already.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/config/quests/ExploreAreaQuest.h"
#include "game/core/types/AreaType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class ExploreAreaQuestProcessor : public QuestProcessor {
public:
    // The area manager may be none (its scene is not loaded): the area then counts as locked and has no target.
    ExploreAreaQuestProcessor(const ExploreAreaQuest& quest, QuestSave& save, AreaManager* areaManager);
    ~ExploreAreaQuestProcessor() override { ExploreAreaQuestProcessor::Dispose(); }

    void Dispose() override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override;

private:
    void OnAreaUnlocked(AreaType type);

    engine::Ref<AreaManager> _areaManager;
    AreaType _areaType;
};

}  // namespace vexa
