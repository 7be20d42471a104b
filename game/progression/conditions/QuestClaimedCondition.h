// Holds once a given quest is in the claimed list of the quest record; notifies when that quest's claim arrives.
#pragma once

#include "game/core/config/QuestReference.h"
#include "game/progression/conditions/SubscribableCondition.h"

namespace vexa {

class QuestProcessor;

class QuestClaimedCondition : public SubscribableCondition {
public:
    QuestClaimedCondition() = default;
    explicit QuestClaimedCondition(QuestReference quest) : _quest(std::move(quest)) {}
    QuestClaimedCondition(const QuestClaimedCondition& other);
    QuestClaimedCondition& operator=(const QuestClaimedCondition&) = delete;
    ~QuestClaimedCondition() override;

    bool IsConditionMet() const override;

    static void Reflect(engine::TypeBuilder<QuestClaimedCondition>& t);

protected:
    void SubscribeConditionMetListener() override;
    void UnsubscribeConditionMetListener() override;

private:
    // The record takes the claimed id before the claim is announced, so the news is this quest turning claimed
    // since the last look: claims of other quests pass unnoticed.
    void OnQuestClaimed(QuestProcessor*);

    QuestReference _quest;
    bool _seenClaimed = false;
    bool _attached = false;
};

}  // namespace vexa
