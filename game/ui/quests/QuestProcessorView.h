// The banner's view of a quest chain processor: its quest's fields and kind, its progress, and the claim and
// selection it forwards. The default view whenever no other is set.
#pragma once

#include "game/ui/quests/QuestBannerSubject.h"

namespace vexa {

class QuestProcessorView : public QuestBannerSubject {
public:
    explicit QuestProcessorView(QuestProcessor& processor) : _processor(processor) {}

    QuestProcessor* Processor() const override { return &_processor; }
    bool HasQuest() const override { return true; }
    Kind QuestKind() const override;
    SpriteRef Icon() const override;
    std::string Description() const override;
    float GetProgress() const override;
    std::string GetProgressStr() const override;
    bool IsCompleted() const override;
    void Claim() override;
    void OnQuestSelection() override;
    BuildingType QuestBuilding() const override;
    IResourceRequirementProvider* QuestRequirement() override;
    // The break power its breakable needs; 0 without one.
    int RequiredBreakPower() const override;

private:
    QuestProcessor& _processor;
};

}  // namespace vexa
