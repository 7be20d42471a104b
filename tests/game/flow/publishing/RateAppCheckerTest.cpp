// The rate prompt: offered once, at the first claim that reaches the remote threshold, and never to a player whose
// record says it was offered.
#include "game/flow/publishing/RateAppChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "framework/save/Save.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GeneralSave.h"
#include "tests/game/ui/RateUsFixture.h"

namespace vexa::test {
namespace {

class RateAppCheckerTest : public RateUsFixture {
protected:
    void SetUp() override {
        RateUsFixture::SetUp();
        Remote::ResetForTests();
        checker = engine::SceneObject::Create("GameManager")->AddComponent<RateAppChecker>();
    }
    void SetThreshold(int claims) {
        ASSERT_TRUE(Remote::FillFrom(nlohmann::json{{"showRateUsAfterQuestIndex", claims}}.dump()));
    }

    GeneralSave general;
    RateAppChecker* checker = nullptr;
};

TEST_F(RateAppCheckerTest, TheClaimThatReachesTheThresholdShowsThePromptOnceAndTheNextOneStopsListening) {
    checker->Init(general);
    ClaimUntil(16);
    EXPECT_EQ(rateUsShown, 0);
    EXPECT_FALSE(general.AppRated());

    Claim();  // the 17th, the remote default
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_TRUE(general.AppRated());
    ASSERT_NE(RatePopup(), nullptr);
    EXPECT_TRUE(RatePopup()->sceneObject().activeInHierarchy());
    EXPECT_EQ(QuestManager::QuestClaimed.Count(), 1);

    RatePopup()->Hide(false);
    Claim();
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_EQ(QuestManager::QuestClaimed.Count(), 0);
    Claim();
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(RateAppCheckerTest, APlayerAlreadyRatedIsNeverListenedFor) {
    general.SetAppRated();
    checker->Init(general);
    EXPECT_EQ(QuestManager::QuestClaimed.Count(), 0);
    ClaimUntil(20);
    EXPECT_EQ(rateUsShown, 0);
}

TEST_F(RateAppCheckerTest, AChangedRemoteThresholdCountsFromTheNextClaim) {
    checker->Init(general);
    ClaimUntil(3);
    SetThreshold(5);
    Claim();
    EXPECT_EQ(rateUsShown, 0);
    SetThreshold(4);
    Claim();  // 5 claimed, at least 4
    EXPECT_EQ(rateUsShown, 1);
}

// Claims loaded as already past the threshold (a save carried over) show it at the next claim.
TEST_F(RateAppCheckerTest, AClaimPastTheThresholdShowsItToo) {
    for (int i = 0; i < 30; ++i)
        questSave.ClaimQuest("old-" + std::to_string(i));
    checker->Init(general);
    Claim();
    EXPECT_EQ(rateUsShown, 1);
}

TEST_F(RateAppCheckerTest, StartingTheGameAgainListensOnceAndADestroyedCheckerNotAtAll) {
    checker->Init(general);
    checker->Init(general);
    EXPECT_EQ(QuestManager::QuestClaimed.Count(), 1);
    engine::Object::Destroy(checker);
    Frames(1);
    EXPECT_EQ(QuestManager::QuestClaimed.Count(), 0);
    ClaimUntil(17);
    EXPECT_EQ(rateUsShown, 0);
    EXPECT_FALSE(general.AppRated());
}

// The checker keeps the store's record: a reload between Init and the claim marks the record the store holds then.
TEST_F(RateAppCheckerTest, AStoreReloadAfterInitMarksTheRecordTheStoreHoldsThen) {
    struct Case {
        const char* between;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Reset", [] { Save::Instance().Reset(); }},
        {"ResetSave", [] { Save::ResetSave(); }},
    };
    SetThreshold(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        rateUsShown = 0;
        Save::ResetSave();
        checker->Init(*Save::Instance().GetData<GeneralSave>());

        c.act();
        Claim();

        EXPECT_EQ(rateUsShown, 1);
        EXPECT_TRUE(Save::Instance().GetData<GeneralSave>()->AppRated());
        RatePopup()->Hide(false);
        Frames(30);
    }
}

// Without a quest manager or an interface manager nothing can count or show: the offer is kept, not spent.
TEST_F(RateAppCheckerTest, WithoutAQuestManagerOrAnInterfaceTheOfferWaitsForALaterClaim) {
    SetThreshold(1);
    checker->Init(general);
    level->quests = nullptr;
    Claim();
    Claim();
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    EXPECT_FALSE(general.AppRated());

    level->quests = quests;
    UIManager* ui = services->ui;
    services->ui = nullptr;
    Claim();
    EXPECT_FALSE(general.AppRated());
    EXPECT_EQ(rateUsShown, 0);

    services->ui = ui;
    Claim();
    EXPECT_TRUE(general.AppRated());
    EXPECT_EQ(rateUsShown, 1);
}

}  // namespace
}  // namespace vexa::test
