// `UIQuestStatRequirementDisplay`: the break-power level a destroy-breakable quest needs, red while the player is
// below it (with a magnifier that shows the break-power station) and green once it is reached.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace vexa {

class QuestBannerSubject;

class UIQuestStatRequirementDisplay : public engine::Component {
public:
    static constexpr float kRevealStay = 1.0f;

    void SetupForQuest(const QuestBannerSubject* processor);
    bool IsRequirementMet() const;
    void OnClick();
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    int targetStatValue() const { return _targetStatValue; }
    std::string labelText() const;
    engine::Color labelColor() const;
    bool magnifierShown() const;

    static void Reflect(engine::TypeBuilder<UIQuestStatRequirementDisplay>& t);

private:
    std::string _labelFormat = "LVL {0}";
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::SceneObject> _magnifyingGlass;
    int _targetStatValue = 0;
    bool _subscribed = false;
};

}  // namespace vexa
