// The HUD's pair of buttons between the base and the raid: the to-raid button shows at the base, the to-base button
// in the raid, and a tap takes the player to the other side's spawn point, unless an encounter that must be fought
// to its end is running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/level/LocationType.h"
#include "game/core/level/RaidScene.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class UIRaidsTransitionButton : public engine::Component {
public:
    static constexpr const char* kFinishRaidText = RaidScene::kFinishRaidText;

    void OnEnable() override;
    void OnDisable() override;

    void OnClickRaid();
    void OnClickBase();

    static void Reflect(engine::TypeBuilder<UIRaidsTransitionButton>& t);

private:
    void ApplyLocation(LocationType location);
    void GoTo(LocationType destination);

    engine::Ref<engine::SceneObject> _raidsButton;
    engine::Ref<engine::SceneObject> _baseButton;
};

}  // namespace vexa
