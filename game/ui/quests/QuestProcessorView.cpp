/*
 * Answers the banner's questions from the processor it wraps and from that processor's quest.
 * Nothing is cached, so each call reflects the current state. The quest's kind and its
 * kind-specific data are found by dynamic_cast, and a quest of another kind gets a neutral answer:
 * Invalid, null or 0. The view holds a plain reference, so the processor must outlive it.
 */
#include "game/ui/quests/QuestProcessorView.h"

#include "game/actors/breakables/BreakableObject.h"
#include "game/core/config/quests/ConstructBuildingQuest.h"
#include "game/core/config/quests/DestroyBreakableQuest.h"
#include "game/core/config/quests/HaveResourcesQuest.h"
#include "game/core/config/quests/ReachAiPowerQuest.h"
#include "game/core/config/quests/ReachBreakPowerQuest.h"
#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/core/config/quests/ReachSquadPowerQuest.h"
#include "game/progression/quests/QuestProcessor.h"
#include "game/progression/quests/processors/DestroyBreakableQuestProcessor.h"

namespace vexa {

// The first matching type wins. If one quest class derives from another in this list, the derived
// one has to be tested first. A new kind needs a line here as well as an enum value, or it is
// reported as Other.
QuestBannerSubject::Kind QuestProcessorView::QuestKind() const {
    const vexa::Quest* quest = &_processor.Quest();
    if (dynamic_cast<const ReachEvolutionQuest*>(quest) != nullptr) return Kind::ReachEvolution;
    if (dynamic_cast<const ReachBreakPowerQuest*>(quest) != nullptr) return Kind::ReachBreakPower;
    if (dynamic_cast<const ReachSquadPowerQuest*>(quest) != nullptr) return Kind::ReachSquadPower;
    if (dynamic_cast<const ReachGearPowerQuest*>(quest) != nullptr) return Kind::ReachGearPower;
    if (dynamic_cast<const ReachAiPowerQuest*>(quest) != nullptr) return Kind::ReachAiPower;
    if (dynamic_cast<const ConstructBuildingQuest*>(quest) != nullptr) return Kind::ConstructBuilding;
    if (dynamic_cast<const HaveResourcesQuest*>(quest) != nullptr) return Kind::HaveResources;
    if (dynamic_cast<const DestroyBreakableQuest*>(quest) != nullptr) return Kind::DestroyBreakable;
    return Kind::Other;
}

SpriteRef QuestProcessorView::Icon() const {
    return _processor.Quest().Icon();
}

std::string QuestProcessorView::Description() const {
    return _processor.Quest().Description();
}

float QuestProcessorView::GetProgress() const {
    return _processor.GetProgress();
}

std::string QuestProcessorView::GetProgressStr() const {
    return _processor.GetProgressStr();
}

bool QuestProcessorView::IsCompleted() const {
    return _processor.IsCompleted();
}

void QuestProcessorView::Claim() {
    // May replace the banner's current view before it returns, so the caller has to hold its own
    // reference to this view during the call.
    _processor.Claim();
}

void QuestProcessorView::OnQuestSelection() {
    _processor.OnQuestSelection();
}

BuildingType QuestProcessorView::QuestBuilding() const {
    const auto* construct = dynamic_cast<const ConstructBuildingQuest*>(&_processor.Quest());
    return construct != nullptr ? construct->BuildingType() : BuildingType::Invalid;
}

IResourceRequirementProvider* QuestProcessorView::QuestRequirement() {
    // The quest's requirement is its authored amount; reading it changes nothing in the chain's database.
    const auto* resources = dynamic_cast<const HaveResourcesQuest*>(&_processor.Quest());
    // The cast is needed because the interface hands out a non-const pointer. It points at the
    // quest itself and not at a copy, so callers must only read through it and must not delete it.
    return resources != nullptr ? const_cast<HaveResourcesQuest*>(resources) : nullptr;
}

int QuestProcessorView::RequiredBreakPower() const {
    // Unlike the other kind-specific answers, this one asks the processor and not the quest, since
    // the processor is what knows the breakable object.
    auto* destroy = dynamic_cast<DestroyBreakableQuestProcessor*>(&_processor);
    // Null both for another kind of processor and for one that has no object at the moment; either
    // way the answer is 0.
    const BreakableObject* breakable = destroy != nullptr ? destroy->GetObject() : nullptr;
    return breakable != nullptr ? breakable->RequiredBreakPower() : 0;
}

}  // namespace vexa
