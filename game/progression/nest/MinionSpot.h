// `MinionSpot`: where one minion type waits in the base: one spot while no raid is unlocked and another once one is;
// exactly one of the two is active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class QuestProcessor;

class MinionSpot : public engine::Component {
public:
    // The after-raid spot while it is active, else the before-raid one; null when neither is authored.
    engine::Transform* GetSpotTransform() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<MinionSpot>& t);

private:
    void Refresh();
    void OnQuestClaimed(QuestProcessor*) { Refresh(); }

    engine::Ref<engine::Transform> _beforeRaidUnlocked;
    engine::Ref<engine::Transform> _afterRaidUnlocked;
};

}  // namespace vexa
