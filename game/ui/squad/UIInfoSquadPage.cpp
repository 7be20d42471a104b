/*
 * Builds and runs a selectable list of minions. Init stores the save, UpdateDisplay turns its
 * unlocked types into entries, and each entry's selection event leads to
 * ProceedMinionSelectionRequest, which switches between showcase and description. The event
 * subscriptions are held in one vector that is dropped on disable and filled again on enable.
 */
#include "game/ui/squad/UIInfoSquadPage.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/save/VexaBaseSave.h"
#include "game/ui/squad/SquadLookups.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIInfoSquadPage> registrar("UIInfoSquadPage");
}

// Only keeps the pointer, without owning it: the save has to outlive its use here, and the list
// stays as it was until UpdateDisplay runs.
void UIInfoSquadPage::Init(VexaBaseSave* baseSave) {
    _baseSave = baseSave;
}

void UIInfoSquadPage::UpdateDisplay() {
    // Handlers go first, so none is still attached to an entry while the loop below destroys it.
    Unsubscribe();
    for (const auto& entry : _minionInstances) {
        if (UIInfoSquadMinionSelectionItem* made = entry.Get()) engine::Object::Destroy(&made->sceneObject());
    }
    _minionInstances.clear();
    // Without a save the list is simply empty; the showcase then gets no unlocked type and the
    // all-minions entry is still selected.
    const std::vector<AgentType> unlocked =
        _baseSave != nullptr ? _baseSave->UnlockedMinions() : std::vector<AgentType>();
    if (UIInfoSquadMinionsShowcase* showcase = _minionsShowcase.Get()) showcase->Construct(unlocked);
    const engine::Template* entryTemplate = _entryTemplate.Get();
    for (AgentType type : unlocked) {
        if (entryTemplate == nullptr) break;
        engine::SceneObject* made = engine::Instantiate(*entryTemplate, _content.Get());
        auto* entry = made != nullptr ? made->GetComponent<UIInfoSquadMinionSelectionItem>() : nullptr;
        // A template that yields no selection item would do the same for every type, so the stray
        // object is destroyed and the loop ends.
        if (entry == nullptr) {
            if (made != nullptr) engine::Object::Destroy(made);
            break;
        }
        entry->Init(type, SquadLookups::Info(type));
        entry->SetSelected(false);
        _minionInstances.emplace_back(*entry);
    }
    if (UIInfoSquadMinionSelectionItem* all = _allMinionsItem.Get()) ProceedMinionSelectionRequest(*all);
    Subscribe();
}

// Deselects the old entry before selecting the new one; in the other order, choosing the current
// entry again would leave it unselected.
void UIInfoSquadPage::ProceedMinionSelectionRequest(UIInfoSquadMinionSelectionItem& entry) {
    if (UIInfoSquadMinionSelectionItem* current = _currentSelectedMinion.Get()) current->SetSelected(false);
    _currentSelectedMinion = entry;
    entry.SetSelected(true);
    // Identity decides the mode: only the very object in _allMinionsItem brings up the showcase,
    // and any other entry brings up the description.
    const bool all = &entry == _allMinionsItem.Get();
    if (UIInfoSquadMinionsShowcase* showcase = _minionsShowcase.Get()) showcase->SetActive(all);
    UIInfoSquadMinionDescription* description = _minionDescription.Get();
    if (description == nullptr) return;
    description->SetActive(!all);
    if (!all) description->Display(entry.MinionType(), entry.MinionInfo());
}

void UIInfoSquadPage::OnLockedButtonClicked() {
    SquadLookups::SayLocked(*this);
}

void UIInfoSquadPage::Subscribe() {
    // UpdateDisplay and OnEnable can both get here for the same entries; starting from an empty
    // vector keeps one handler per entry, so one tap makes one selection.
    Unsubscribe();
    auto follow = [this](UIInfoSquadMinionSelectionItem* entry) {
        if (entry == nullptr) return;
        _selectionRequests.push_back(entry->OnSelectionRequested.Subscribe(
            [this](UIInfoSquadMinionSelectionItem& chosen) { ProceedMinionSelectionRequest(chosen); }));
    };
    follow(_allMinionsItem.Get());
    for (const auto& entry : _minionInstances)
        follow(entry.Get());
}

void UIInfoSquadPage::Unsubscribe() {
    _selectionRequests.clear();
}

void UIInfoSquadPage::OnEnable() {
    Subscribe();
}

void UIInfoSquadPage::OnDisable() {
    Unsubscribe();
}

// Lists the references set up in the template and the handler it binds by name; the save, the made
// entries and the selection are run-time state and stay out.
void UIInfoSquadPage::Reflect(engine::TypeBuilder<UIInfoSquadPage>& t) {
    t.Field("_content", &UIInfoSquadPage::_content)
        .Field("_allMinionsItem", &UIInfoSquadPage::_allMinionsItem)
        .Field("_entryTemplate", &UIInfoSquadPage::_entryTemplate)
        .Field("_minionsShowcase", &UIInfoSquadPage::_minionsShowcase)
        .Field("_minionDescription", &UIInfoSquadPage::_minionDescription)
        .Method("OnLockedButtonClicked", &UIInfoSquadPage::OnLockedButtonClicked);
}

}  // namespace vexa
