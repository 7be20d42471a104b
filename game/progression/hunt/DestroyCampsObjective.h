// The hunt objective of destroying every camp of the level.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/progression/hunt/HuntObjective.h"

namespace vexa {

class Camp;
class CampsManager;

class DestroyCampsObjective : public HuntObjective {
public:
    // Watches the manager's living camps, a list that shrinks as they fall; without a manager there are none.
    DestroyCampsObjective(CampsManager* camps, vexa::HuntType huntType, int targetRequirement);

    SpriteRef GetIcon() const override;
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

    // The camps still standing; none once the level is gone.
    const std::vector<engine::Ref<Camp>>& Camps() const;

private:
    engine::Ref<CampsManager> _camps;
};

}  // namespace vexa
