/*
 * Keeps its own object active only while the quest record allows it, and shows a popover to a
 * player who enters. `Init` subscribes to quest claims and sets the first state, each claim then
 * re-evaluates it through `CanShow`, and exit or disable hides the bubble.
 */
#include "game/actors/world/InfoPopoverTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/world/WorldPopovers.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/QuestSave.h"
#include "game/core/ui/UIInfoPopover.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void InfoPopoverTrigger::Awake() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<InfoPopoverTrigger>(this);
}

void InfoPopoverTrigger::Init() {
    // Removing first keeps a repeated `Init` from subscribing twice.
    QuestEvents::QuestClaimed.Remove(this, &InfoPopoverTrigger::OnQuestClaimed);
    QuestEvents::QuestClaimed.Add(this, &InfoPopoverTrigger::OnQuestClaimed);
    sceneObject().SetActive(CanShow());
}

// With show quest A and hide quest B, nothing claimed gives false, A claimed gives true, and A and
// B claimed gives false, unless `_dontHideAfterQuest` is set, which ignores B. An empty show id or
// a missing record also means hidden.
bool InfoPopoverTrigger::CanShow() const {
    if (_showAfterQuestId.empty()) return false;
    const QuestSave* quests = Save::Instance().GetData<QuestSave>();
    if (quests == nullptr || !quests->IsQuestClaimed(_showAfterQuestId)) return false;
    return _dontHideAfterQuest || !quests->IsQuestClaimed(_hideAfterQuestId);
}

// The claim is already in the quest record when it is announced, so the record alone decides; a claim of any other
// quest leaves the answer as it was.
void InfoPopoverTrigger::OnQuestClaimed(QuestProcessor*) {
    sceneObject().SetActive(CanShow());
}

void InfoPopoverTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr || !CanShow()) return;
    _playerInTrigger = true;
    if (auto* popover = WorldPopover<UIInfoPopover>())
        popover->SetupAndShow(transform().position() + _uiWorldOffset, _icon.Get(), _title, _description);
}

void InfoPopoverTrigger::OnTriggerExit(engine::Collider& other) {
    // `CanShow` is not asked here, so a bubble shown earlier is hidden even if the answer has
    // changed since.
    if (other.GetComponent<Player>() == nullptr) return;
    _playerInTrigger = false;
    HidePopover();
}

void InfoPopoverTrigger::OnDisable() {
    // A claim can deactivate the object around the player, and then the bubble must go without
    // waiting for an exit. The flag keeps a trigger the player never entered from hiding another
    // one's bubble.
    if (_playerInTrigger) HidePopover();
}

void InfoPopoverTrigger::OnDestroy() {
    // Unsubscribing waits for destruction, not disable: an inactive trigger must still hear the
    // claim that makes it active.
    QuestEvents::QuestClaimed.Remove(this, &InfoPopoverTrigger::OnQuestClaimed);
}

void InfoPopoverTrigger::HidePopover() {
    if (auto* popover = WorldPopover<UIInfoPopover>()) popover->Hide();
}

void InfoPopoverTrigger::Reflect(engine::TypeBuilder<InfoPopoverTrigger>& t) {
    t.Field("_icon", &InfoPopoverTrigger::_icon)
        .Field("_title", &InfoPopoverTrigger::_title)
        .Field("_description", &InfoPopoverTrigger::_description)
        .Field("_uiWorldOffset", &InfoPopoverTrigger::_uiWorldOffset)
        .Field("_showAfterQuestId", &InfoPopoverTrigger::_showAfterQuestId)
        .Field("_hideAfterQuestId", &InfoPopoverTrigger::_hideAfterQuestId)
        .Field("_dontHideAfterQuest", &InfoPopoverTrigger::_dontHideAfterQuest);
}

namespace {
const engine::TypeRegistrar<InfoPopoverTrigger> registrar("InfoPopoverTrigger");
}

}  // namespace vexa
