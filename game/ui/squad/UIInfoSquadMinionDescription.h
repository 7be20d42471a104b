// `UIInfoSquadMinionDescription`: the squad page's view of one minion: its name and 3D preview, and the button that
// opens its facts.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class MinionInfo;

class UIInfoSquadMinionDescription : public engine::Component {
public:
    void SetActive(bool active);
    void Display(AgentType type, const MinionInfo* minionInfo);
    // Bound to the info button in the template.
    void ShowMinionInfo();

    AgentType currentMinionType() const { return _currentMinionType; }
    engine::SceneObject* currentMinionPreview() const { return _currentMinionPreview.Get(); }

    static void Reflect(engine::TypeBuilder<UIInfoSquadMinionDescription>& t);

private:
    engine::Ref<engine::Text> _vexaDescription;
    std::map<AgentType, engine::Ref<engine::SceneObject>> _minionPreview;
    engine::Ref<engine::SceneObject> _currentMinionPreview;
    AgentType _currentMinionType{};
};

}  // namespace vexa
