/*
 * Tells from the quest save whether one quest has been claimed and reports the moment it turns so.
 * The event's argument is not used: each claim makes the rule read the save again and compare the
 * answer with the one kept in _seenClaimed.
 */
#include "game/progression/conditions/QuestClaimedCondition.h"

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/QuestSave.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<QuestClaimedCondition> registrar("QuestClaimedCondition");
}

QuestClaimedCondition::QuestClaimedCondition(const QuestClaimedCondition& other)
    : SubscribableCondition(other), _quest(other._quest) {}

QuestClaimedCondition::~QuestClaimedCondition() {
    UnsubscribeConditionMetListener();
}

bool QuestClaimedCondition::IsConditionMet() const {
    // Without a quest record the rule reads as not met.
    const QuestSave* save = Save::Instance().GetData<QuestSave>();
    return save != nullptr && save->IsQuestClaimed(_quest.Id());
}

void QuestClaimedCondition::SubscribeConditionMetListener() {
    // Taken before attaching, so a quest claimed earlier is not announced as news when another
    // quest is claimed.
    _seenClaimed = IsConditionMet();
    QuestEvents::QuestClaimed.Remove(this, &QuestClaimedCondition::OnQuestClaimed);
    QuestEvents::QuestClaimed.Add(this, &QuestClaimedCondition::OnQuestClaimed);
    _attached = true;
}

void QuestClaimedCondition::UnsubscribeConditionMetListener() {
    // Only a rule that attached touches the event: a rule destroyed at exit may outlive it.
    if (!_attached) return;
    QuestEvents::QuestClaimed.Remove(this, &QuestClaimedCondition::OnQuestClaimed);
    _attached = false;
}

void QuestClaimedCondition::OnQuestClaimed(QuestProcessor*) {
    const bool claimed = IsConditionMet();
    // With _seenClaimed false, this quest's claim is news; the next quest's claim finds both flags
    // true and is not.
    const bool news = claimed && !_seenClaimed;
    _seenClaimed = claimed;
    if (news) NotifyChange();
}

void QuestClaimedCondition::Reflect(engine::TypeBuilder<QuestClaimedCondition>& t) {
    t.Base<SubscribableCondition>().Field("_quest", &QuestClaimedCondition::_quest);
}

}  // namespace vexa
