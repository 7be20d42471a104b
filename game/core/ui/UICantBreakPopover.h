// The bubble over a breakable object that a hit could not damage: how many more quests it needs, or the break power
// level. It hides itself a moment after the last refused hit.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popover.h"

namespace vexa {

class BreakableObjectRequirement;

class UICantBreakPopover : public Popover {
public:
    static constexpr const char* FormatQuest = "COMPLETE {0} MORE\nQUESTS!";
    static constexpr const char* FormatBreakPower = "LVL {0}";

    // Only quest and break-power requirements are shown; another kind (or none) leaves both holders hidden.
    void SetupAndShow(const engine::Vector3& position, const BreakableObjectRequirement* requirement);

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<UICantBreakPopover>& t);

private:
    engine::Ref<engine::SceneObject> _holderQuest;
    engine::Ref<engine::SceneObject> _holderBreakPower;
    engine::Ref<engine::Text> _labelQuest;
    engine::Ref<engine::Text> _labelBreakPower;
    float _hideDelay = 2.0f;
    engine::Tween _hideDelayTween;
};

}  // namespace vexa
