// `UIPlayerStatButton`: one stat button of the HUD (evolution, break power, gear power or AI power): the stat's level
// and the timer of the upgrade that raises it; a tap shows the building or opens the boost pop-up.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/PlayerStat.h"

namespace vexa {

class BuildingAction;

class UIPlayerStatButton : public engine::Component {
public:
    static constexpr float kRevealStay = 1.0f;

    // The building that raises the stat (Invalid for the squad power).
    static BuildingType BuildingOf(PlayerStat stat);
    // The stat's upgrade action of its registered building; none when either is missing.
    static BuildingAction* FindAction(PlayerStat stat);

    void Init();
    void Refresh();
    void UpdateStatLabel();
    void OnClick();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    PlayerStat type() const { return _type; }
    BuildingAction* action() const { return _buildingAction.Get(); }
    bool initialized() const { return _initialized; }
    bool shouldUpdate() const { return _shouldUpdate; }

    static void Reflect(engine::TypeBuilder<UIPlayerStatButton>& t);

private:
    void Subscribe();
    void Unsubscribe();
    void OnStateChanged(BuildingAction*) { Refresh(); }
    void ShowDevice();
    void ShowTimeBoostPopup();

    PlayerStat _type = PlayerStat::Evolution;
    engine::Ref<engine::Text> _label;
    std::string _labelFormat = "{0}";
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::SceneObject> _checkMark;
    engine::Ref<engine::SceneObject> _progressHolder;
    engine::Ref<engine::SceneObject> _skipHolder;

    engine::Ref<BuildingAction> _buildingAction;
    bool _shouldUpdate = false;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace vexa
