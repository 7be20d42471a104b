/*
 * Checks how a quest processor is wrapped for the banner: the class of the quest behind it decides
 * the kind of view, and the view then reads its state from that processor. A small processor with
 * settable progress stands in for the game's own, so no scene or quest chain is needed. Each test
 * builds a quest, then a processor on it, then asks for the view, and the first two must stay
 * alive while the view is in use.
 */
#include "game/ui/quests/QuestProcessorView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ProcessState.h"
#include "game/core/config/quests/CollectItemQuest.h"
#include "game/core/config/quests/ConstructBuildingQuest.h"
#include "game/core/config/quests/DestroyBreakableQuest.h"
#include "game/core/config/quests/HaveResourcesQuest.h"
#include "game/core/config/quests/ReachAiPowerQuest.h"
#include "game/core/config/quests/ReachBreakPowerQuest.h"
#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/core/config/quests/ReachSquadPowerQuest.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {
namespace {

// A processor whose progress the test sets, on a record of its own.
class SetProgressProcessor : public QuestProcessor {
public:
    SetProgressProcessor(const vexa::Quest& quest, QuestSave& save) : QuestProcessor(quest, save) {}
    // Opens the base's SetProgress to the test, so that progress can be moved without the game
    // event that would normally cause it.
    void Set(int progress) { SetProgress(progress, true); }
    void OnQuestSelection() override { ++selections; }
    engine::Transform* GetTarget() const override { return nullptr; }
    int selections = 0;
};

// Process-wide state is reset on both sides of a test, so nothing carries in from an earlier test
// or out to a later one.
class QuestProcessorViewTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
    QuestSave save;
};

// Quest, save and processor are locals that end with the call, so only the kind is returned, by
// value, and never the view. K needs a default constructor, since the class alone decides the
// answer.
template <class K>
QuestBannerSubject::Kind KindOf() {
    K quest;
    QuestSave save;
    SetProgressProcessor processor(quest, save);
    return QuestBannerSubject::For(&processor)->QuestKind();
}

TEST_F(QuestProcessorViewTest, TheChainsProcessorsGetAViewOfTheirQuestsKind) {
    using Kind = QuestBannerSubject::Kind;
    EXPECT_EQ(KindOf<ReachEvolutionQuest>(), Kind::ReachEvolution);
    EXPECT_EQ(KindOf<ReachBreakPowerQuest>(), Kind::ReachBreakPower);
    EXPECT_EQ(KindOf<ReachSquadPowerQuest>(), Kind::ReachSquadPower);
    EXPECT_EQ(KindOf<ReachGearPowerQuest>(), Kind::ReachGearPower);
    EXPECT_EQ(KindOf<ReachAiPowerQuest>(), Kind::ReachAiPower);
    EXPECT_EQ(KindOf<ConstructBuildingQuest>(), Kind::ConstructBuilding);
    EXPECT_EQ(KindOf<HaveResourcesQuest>(), Kind::HaveResources);
    EXPECT_EQ(KindOf<DestroyBreakableQuest>(), Kind::DestroyBreakable);
    // A quest class without a kind of its own falls back to Other and still gets a view; only a
    // null processor gives no view.
    EXPECT_EQ(KindOf<CollectItemQuest>(), Kind::Other);
    EXPECT_EQ(QuestBannerSubject::For(nullptr), nullptr);
}

TEST_F(QuestProcessorViewTest, TheViewFollowsTheProcessorAndPassesOnTheClaimAndTheSelection) {
    HaveResourcesQuest quest;
    SetProgressProcessor processor(quest, save);
    int claims = 0;
    // The handler holds a reference to the local counter and is registered under this test as its
    // key; the removal at the end uses the same key.
    processor.Claimed.Add(this, [&claims](QuestProcessor*) { ++claims; });
    std::shared_ptr<QuestBannerSubject> view = QuestBannerSubject::For(&processor);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Processor(), &processor);
    EXPECT_TRUE(view->HasQuest());
    ASSERT_NE(view->QuestRequirement(), nullptr);
    // A default quest asks for one unit of its currency, which is also where the "0/1" below comes
    // from.
    EXPECT_EQ(view->QuestRequirement()->GetRequirement(), (std::map<CurrencyType, int>{{quest.Type(), 1}}));
    EXPECT_FALSE(view->IsCompleted());
    EXPECT_EQ(view->GetProgressStr(), "0/1");

    // Progress is raised after the view was made, so the checks below hold only if the view reads
    // the processor each time instead of keeping a copy: 1 of 1 gives 1.0 and "1/1".
    processor.Set(1);
    EXPECT_TRUE(view->IsCompleted());
    EXPECT_FLOAT_EQ(view->GetProgress(), 1.0f);
    EXPECT_EQ(view->GetProgressStr(), "1/1");
    view->OnQuestSelection();
    view->Claim();
    EXPECT_EQ(processor.selections, 1);
    EXPECT_EQ(claims, 1);
    processor.Claimed.Remove(this);
}

}  // namespace
}  // namespace vexa
