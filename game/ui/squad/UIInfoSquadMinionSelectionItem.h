// `UIInfoSquadMinionSelectionItem`: one entry of the squad page's list: a minion type with its portrait, or the
// all-minions entry; a tap asks the page to select it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class MinionInfo;

class UIInfoSquadMinionSelectionItem : public engine::Component {
public:
    engine::Event<UIInfoSquadMinionSelectionItem&> OnSelectionRequested;

    void Init(AgentType type, vexa::MinionInfo* minionInfo);
    void SetSelected(bool selected);
    // Bound to the entry's button in the template.
    void OnSelectionButtonClicked();

    AgentType MinionType() const { return _minionType; }
    vexa::MinionInfo* MinionInfo() const { return _minionInfo.Get(); }
    bool selected() const;
    const SpriteRef& portraitName() const { return _portraitName; }

    static void Reflect(engine::TypeBuilder<UIInfoSquadMinionSelectionItem>& t);

private:
    engine::Ref<engine::Image> _minionImage;
    engine::Ref<engine::Image> _selectedImage;
    engine::Ref<engine::Button> _selectionButton;
    engine::Ref<vexa::MinionInfo> _minionInfo;
    AgentType _minionType{};
    SpriteRef _portraitName;
};

}  // namespace vexa
