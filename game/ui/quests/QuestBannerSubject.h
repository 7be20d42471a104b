// `QuestBannerSubject`: what the quest banner reads of the current quest and its processor, and the two things it
// asks of it (select it, claim it). The banner meets the chain's processors only through this view: the chain's own
// processors get a QuestProcessorView, unless a resolver is set (tests set one to show quests of their own).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/config/SpriteRef.h"
#include "game/core/types/BuildingType.h"

namespace vexa {

class IResourceRequirementProvider;
class QuestProcessor;

class QuestBannerSubject {
public:
    // The quest kinds the banner shows something particular for.
    enum class Kind {
        Other,
        ReachEvolution,
        ReachBreakPower,
        ReachSquadPower,
        ReachGearPower,
        ReachAiPower,
        ConstructBuilding,
        HaveResources,
        DestroyBreakable,
    };
    using Resolver = std::function<std::shared_ptr<QuestBannerSubject>(QuestProcessor*)>;

    virtual ~QuestBannerSubject() = default;

    // The processor this view is of, as the quest events name it.
    virtual QuestProcessor* Processor() const = 0;
    virtual bool HasQuest() const = 0;
    virtual Kind QuestKind() const = 0;
    // Empty when the quest has none.
    virtual SpriteRef Icon() const = 0;
    virtual std::string Description() const = 0;
    // Progress toward the target, 1 when reached.
    virtual float GetProgress() const = 0;
    virtual std::string GetProgressStr() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual void Claim() = 0;
    virtual void OnQuestSelection() = 0;
    // A construction quest's building.
    virtual BuildingType QuestBuilding() const { return BuildingType::Invalid; }
    // A have-resources quest's own requirement (its whole amounts).
    virtual IResourceRequirementProvider* QuestRequirement() { return nullptr; }
    // A destroy-breakable quest's break power needed by its breakable.
    virtual int RequiredBreakPower() const { return 0; }

    // The view of the processor; none for none.
    static std::shared_ptr<QuestBannerSubject> For(QuestProcessor* processor);
    static void SetResolver(Resolver resolver);
    static void ResetForTests();
};

}  // namespace vexa
