// `UIInfoSquadPage`: the info panel's squad page: a list with an entry per unlocked minion and one for all of them;
// the all-minions entry shows the showcase of every slot, a minion's entry its name and preview.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/squad/UIInfoSquadMinionDescription.h"
#include "game/ui/squad/UIInfoSquadMinionSelectionItem.h"
#include "game/ui/squad/UIInfoSquadMinionsShowcase.h"

namespace engine {
class Template;
}

namespace vexa {

class VexaBaseSave;

class UIInfoSquadPage : public engine::Component {
public:
    void Init(VexaBaseSave* baseSave);
    // Rebuilds the list from the save's unlocked minions and selects the all-minions entry.
    void UpdateDisplay();
    void ProceedMinionSelectionRequest(UIInfoSquadMinionSelectionItem& entry);
    // Bound to the page's locked look in the template.
    void OnLockedButtonClicked();

    void OnEnable() override;
    void OnDisable() override;

    UIInfoSquadMinionSelectionItem* allMinionsItem() const { return _allMinionsItem.Get(); }
    UIInfoSquadMinionSelectionItem* currentSelectedMinion() const { return _currentSelectedMinion.Get(); }
    const std::vector<engine::Ref<UIInfoSquadMinionSelectionItem>>& minionInstances() const { return _minionInstances; }

    static void Reflect(engine::TypeBuilder<UIInfoSquadPage>& t);

private:
    void Subscribe();
    void Unsubscribe();

    engine::Ref<engine::Transform> _content;
    engine::Ref<UIInfoSquadMinionSelectionItem> _allMinionsItem;
    engine::Ref<engine::Template> _entryTemplate;
    engine::Ref<UIInfoSquadMinionsShowcase> _minionsShowcase;
    engine::Ref<UIInfoSquadMinionDescription> _minionDescription;
    std::vector<engine::Ref<UIInfoSquadMinionSelectionItem>> _minionInstances;
    engine::Ref<UIInfoSquadMinionSelectionItem> _currentSelectedMinion;
    VexaBaseSave* _baseSave = nullptr;
    std::vector<engine::Subscription> _selectionRequests;
};

}  // namespace vexa
