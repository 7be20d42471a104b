/*
 * Holds back a step's hints behind two events: the player's BecameTargeted shows them, and the
 * next QuestClaimed completes the step. StartTutorial replaces the base version, so neither the
 * hints nor the quest listener start with the step. Update repeats the search until a player is
 * found.
 */
#include "game/progression/tutorial/TutorialAttack.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/services/The.h"

namespace vexa {

void TutorialAttack::StartTutorial() {
    _lookingForPlayer = true;
    ListenToPlayer();
}

void TutorialAttack::Update() {
    if (_lookingForPlayer) ListenToPlayer();
}

void TutorialAttack::ListenToPlayer() {
    ILevelServices* level = The::TryLevelServices();
    Player* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr) return;
    _lookingForPlayer = false;
    _player = player;
    // Removing first keeps a repeated call from adding a second handler.
    player->BecameTargeted.Remove(this, &TutorialAttack::OnBecameTargeted);
    player->BecameTargeted.Add(this, &TutorialAttack::OnBecameTargeted);
    _waiting = true;
}

void TutorialAttack::OnBecameTargeted() {
    // One targeting is enough, so the handler takes itself off before the hints show.
    if (Player* player = _player.Get()) player->BecameTargeted.Remove(this, &TutorialAttack::OnBecameTargeted);
    _waiting = false;
    SubscribeCompletionListener();
    ToggleTutorialObjects(true);
}

void TutorialAttack::SubscribeCompletionListener() {
    QuestEvents::QuestClaimed.Remove(this, &TutorialAttack::OnQuestClaimed);
    QuestEvents::QuestClaimed.Add(this, &TutorialAttack::OnQuestClaimed);
}

void TutorialAttack::UnsubscribeCompletionListener() {
    // Undoes both stages, since Cleanup or OnDestroy can come during either. Clearing
    // _lookingForPlayer also keeps Update from listening to the player again.
    QuestEvents::QuestClaimed.Remove(this, &TutorialAttack::OnQuestClaimed);
    if (Player* player = _player.Get()) player->BecameTargeted.Remove(this, &TutorialAttack::OnBecameTargeted);
    _lookingForPlayer = false;
    _waiting = false;
}

void TutorialAttack::OnQuestClaimed(QuestProcessor*) {
    Complete();
}

void TutorialAttack::Reflect(engine::TypeBuilder<TutorialAttack>& t) {
    t.Base<Tutorial>().Field("_preventPlayerMovement", &TutorialAttack::_preventPlayerMovement);
}

namespace {
const engine::TypeRegistrar<TutorialAttack> registrar("TutorialAttack");
}

}  // namespace vexa
