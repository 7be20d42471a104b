// The shipped gameplay screen over the stat buildings: its base and hunt views following the hunt state, the stat
// button the started quest asks for, the shop button by the quest chain and the hunt, the old stacked layout, the
// info banner's announcements and the quest banner's return after a raid.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/ui/GameplayInfoEvents.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/world/ObjectLocker.h"
#include "game/ui/hud/UIBuildingActionCompleteNotification.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/quests/QuestBannerSubject.h"
#include "game/ui/quests/UIQuestAnimator.h"
#include "game/ui/quests/UIQuestDisplay.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa::test {
namespace {

using Kind = QuestBannerSubject::Kind;

// A quest of a kind, far from done: all the stat buttons read of it is its kind.
class KindQuest : public QuestBannerSubject {
public:
    explicit KindQuest(Kind kind) : kind(kind) {}
    QuestProcessor* Processor() const override {
        return reinterpret_cast<QuestProcessor*>(const_cast<KindQuest*>(this));
    }
    bool HasQuest() const override { return true; }
    Kind QuestKind() const override { return kind; }
    SpriteRef Icon() const override { return {}; }
    std::string Description() const override { return "A quest"; }
    float GetProgress() const override { return 0.0f; }
    std::string GetProgressStr() const override { return "0/10"; }
    bool IsCompleted() const override { return false; }
    void Claim() override {}
    void OnQuestSelection() override {}

    Kind kind;
};

class GameplayHudTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A chain of four quests; the shop button waits for the third.
        Write("assets/hud-quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
            {"$type": "Quest", "_id": "q0"}, {"$type": "Quest", "_id": "q1"},
            {"$type": "Quest", "_id": "q2"}, {"$type": "Quest", "_id": "q3"}]}})");
        Write("assets/hud-resources.json", R"({"type": "GameResources", "fields": {
            "_lootDatabase": {"asset": "assets/loot.json"},
            "_playerStatsIconsDatabase": {"asset": "assets/stat-icons.json"},
            "_skinsDatabase": {"asset": "assets/skins.json"},
            "_questsDatabase": {"asset": "assets/hud-quests.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/hud-resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        Remote::Config().minQuestIndexToShowPurchasesButton = 2;
        QuestBannerSubject::SetResolver([this](QuestProcessor* processor) -> std::shared_ptr<QuestBannerSubject> {
            return quest != nullptr && quest->Processor() == processor ? quest : nullptr;
        });
        StartScene("");
    }
    void TearDown() override {
        QuestBannerSubject::ResetForTests();
        HuntState::ResetForTests();
        Remote::ResetForTests();
        HudFixture::TearDown();
    }

    // The game's interface with its gameplay screen shown and set up.
    UIGameplayPanel* StartHud() {
        VexaUIManager* game = MakeGameInterface(true);
        hud = game != nullptr ? game->GetPanel<UIGameplayPanel>() : nullptr;
        EXPECT_NE(hud, nullptr);
        return hud;
    }
    engine::SceneObject* Part(const std::string& name) const {
        engine::SceneObject* found = hud != nullptr ? Descendant(hud->transform(), name) : nullptr;
        if (found == nullptr) ADD_FAILURE() << "no part " << name;
        return found;
    }
    bool Shown(const std::string& name) const {
        const engine::SceneObject* part = Part(name);
        return part != nullptr && part->activeSelf();
    }
    // Which of the evolution, break-power, gear-power and AI-power buttons show.
    std::string StatButtons() const {
        std::string shown;
        for (const char* name : {"EvolutionButton", "BreakPowerButton", "GearPowerButton", "AiPowerButton"})
            shown += Shown(name) ? "1" : "0";
        return shown;
    }
    void ExpectView(UIGameplayPanel::State state) const {
        const bool base = state == UIGameplayPanel::State::Default;
        EXPECT_EQ(hud->state(), state);
        EXPECT_EQ(Shown("QuestBanner"), base);
        EXPECT_EQ(Shown("StatButtons"), base);
        EXPECT_EQ(Shown("BuildingActionToast"), base);
        EXPECT_EQ(Shown("ConversionToast"), base);
        EXPECT_EQ(Shown("LeaveHuntButton"), !base);
        EXPECT_FALSE(Shown("BreakPowerUpButton"));
    }
    static void EnterHunt() {
        HuntState::huntActive = true;
        HuntState::EnteringHunt.Raise();
        HuntState::HuntEntered.Raise();
    }
    static void LeaveHunt() {
        HuntState::huntActive = false;
        HuntState::HuntExited.Raise();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool BannerShown() const { return hud->GetQuestDisplay()->animator()->sceneObject().activeSelf(); }

    UIGameplayPanel* hud = nullptr;
    std::shared_ptr<KindQuest> quest;
};

TEST_F(GameplayHudTest, TheShippedHudSwitchesBetweenItsBaseAndHuntViewsWithTheHuntState) {
    ASSERT_NE(StartHud(), nullptr);
    EXPECT_TRUE(hud->initialized());
    ExpectView(UIGameplayPanel::State::Default);

    EnterHunt();
    ExpectView(UIGameplayPanel::State::Hunt);
    LeaveHunt();
    ExpectView(UIGameplayPanel::State::Default);

    // Shown again while a hunt runs (after a screen over it closed): the hunt view.
    HuntState::huntActive = true;
    hud->Setup();
    ExpectView(UIGameplayPanel::State::Hunt);

    // A screen over the HUD while the hunt ends (the result screen): the next show brings the base view back.
    hud->sceneObject().SetActive(false);
    LeaveHunt();
    hud->sceneObject().SetActive(true);
    EXPECT_EQ(hud->state(), UIGameplayPanel::State::Hunt);
    hud->Setup();
    ExpectView(UIGameplayPanel::State::Default);
    EXPECT_EQ(hud->setups(), 3);
}

TEST_F(GameplayHudTest, AnUpgradeFinishedDuringAHuntIsToastedWhenTheBaseViewComesBack) {
    ASSERT_NE(StartHud(), nullptr);
    Object("BreakPowerStation")->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    auto* toast = hud->GetBuildingActionNotification();
    ASSERT_NE(toast, nullptr);
    EnterHunt();
    FinishUpgrade("break", 60);
    Seconds(2.0f);
    EXPECT_FALSE(toast->contentShown());
    LeaveHunt();
    EXPECT_TRUE(toast->contentShown());
    EXPECT_EQ(toast->label(), "UPGRADE\nCOMPLETED");
    Seconds(4.0f);
    EXPECT_FALSE(toast->contentShown());
}

TEST_F(GameplayHudTest, OneStatButtonShowsTheOneTheStartedQuestAsksForOrBreakPower) {
    ASSERT_NE(StartHud(), nullptr);
    const struct {
        std::optional<Kind> kind;  // none: a start without a processor
        const char* buttons;       // evolution, break power, gear power, AI power
    } cases[] = {
        {Kind::ReachEvolution, "1000"},  {Kind::ReachGearPower, "0010"},    {Kind::ReachAiPower, "0001"},
        {Kind::ReachBreakPower, "0100"}, {Kind::ConstructBuilding, "0100"}, {std::nullopt, "0100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        quest = c.kind ? std::make_shared<KindQuest>(*c.kind) : nullptr;
        QuestEvents::QuestStarted.Raise(quest != nullptr ? quest->Processor() : nullptr);
        EXPECT_EQ(StatButtons(), c.buttons);
    }
    // A claim sets them for the claimed quest until the next one starts.
    quest = std::make_shared<KindQuest>(Kind::ReachGearPower);
    QuestEvents::QuestClaimed.Raise(quest->Processor());
    EXPECT_EQ(StatButtons(), "0010");
}

TEST_F(GameplayHudTest, WithTheOldLayoutTheHolderStacksTheButtonsAndQuestsNeverChangeThem) {
    Remote::Config().useOldStatButtonLayout = 1;
    ASSERT_NE(StartHud(), nullptr);
    engine::SceneObject* holder = Part("StatButtons");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->GetComponent<engine::VerticalLayoutGroup>()->enabled());
    EXPECT_TRUE(holder->GetComponent<engine::ContentSizeFitter>()->enabled());
    const std::string authored = StatButtons();
    quest = std::make_shared<KindQuest>(Kind::ReachGearPower);
    QuestEvents::QuestStarted.Raise(quest->Processor());
    QuestEvents::QuestClaimed.Raise(quest->Processor());
    EXPECT_EQ(StatButtons(), authored);
}

TEST_F(GameplayHudTest, TheNewLayoutLeavesTheHolderAsAuthored) {
    ASSERT_NE(StartHud(), nullptr);
    engine::SceneObject* holder = Part("StatButtons");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->GetComponent<engine::VerticalLayoutGroup>()->enabled());
    EXPECT_FALSE(holder->GetComponent<engine::ContentSizeFitter>()->enabled());
}

TEST_F(GameplayHudTest, TheShopButtonWaitsForTheThresholdQuestAndHidesInAHunt) {
    ASSERT_NE(StartHud(), nullptr);
    EXPECT_FALSE(Shown("ShopButton"));
    QuestSave* claims = Save::Instance().GetData<QuestSave>();
    claims->ClaimQuest("q1");
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_FALSE(Shown("ShopButton"));
    // The threshold quest claimed outside a hunt: at once.
    claims->ClaimQuest("q2");
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_TRUE(Shown("ShopButton"));
    // However far the chain, the break power-up is never offered.
    EXPECT_FALSE(Shown("BreakPowerUpButton"));

    // Gone as soon as the hunt starts loading, before its view.
    HuntState::huntActive = true;
    HuntState::EnteringHunt.Raise();
    EXPECT_FALSE(Shown("ShopButton"));
    EnterHunt();
    EXPECT_FALSE(Shown("ShopButton"));
    claims->ClaimQuest("q3");
    QuestEvents::QuestClaimed.Raise(nullptr);
    hud->CheckShopButton();
    EXPECT_FALSE(Shown("ShopButton"));
    LeaveHunt();
    EXPECT_TRUE(Shown("ShopButton"));
}

TEST_F(GameplayHudTest, AnnouncementsFromTheWorldReachTheInfoBanner) {
    ASSERT_NE(StartHud(), nullptr);
    EXPECT_FALSE(Shown("InfoBanner"));
    GameplayInfoEvents::DisplayInfo.Raise("AREA UNLOCKED", "The junkyard");
    EXPECT_TRUE(Shown("InfoBanner"));
    EXPECT_EQ(Part("Major")->GetComponent<engine::Text>()->text(), "AREA UNLOCKED");
    EXPECT_EQ(Part("Minor")->GetComponent<engine::Text>()->text(), "The junkyard");
    Seconds(4.0f);
    EXPECT_FALSE(Shown("InfoBanner"));
}

TEST_F(GameplayHudTest, TheQuestBannerComesBackAfterARaidOnlyInTheBaseView) {
    ASSERT_NE(StartHud(), nullptr);
    const struct {
        const char* name;
        float huntAfter;  // seconds after the raid's end the hunt view comes; below 0 never
        float huntLasts;  // seconds the hunt view stays
    } cases[] = {
        {"no hunt", -1.0f, 0.0f},
        {"hunt view inside the wait", 1.0f, 3.0f},
        {"raid ends in the hunt view", 0.0f, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hud->OnEncounterStarted();
        Seconds(2.0f);
        ASSERT_FALSE(BannerShown());
        if (c.huntAfter == 0.0f) EnterHunt();
        hud->OnEncounterEnd(true);
        if (c.huntAfter < 0.0f) {
            Seconds(UIGameplayPanel::kQuestBannerReturnDelay - 0.2f);
            EXPECT_FALSE(BannerShown());
            Seconds(0.4f);
            EXPECT_TRUE(BannerShown());
            continue;
        }
        if (c.huntAfter > 0.0f) {
            Seconds(c.huntAfter);
            EnterHunt();
        }
        // However long the hunt: the banner, and any claim it would play, stays out of the hunt view.
        Seconds(c.huntLasts);
        EXPECT_FALSE(BannerShown());
        LeaveHunt();
        Seconds(UIGameplayPanel::kQuestBannerReturnDelay + 0.2f);
        EXPECT_TRUE(BannerShown());
    }
}

TEST_F(GameplayHudTest, TheFirstSetupOpensTheLockersUnderTheHudInactiveOnesIncluded) {
    // One locker whose evolution is reached, and one deeper, switched off, that waits for evolution 3.
    Write("templates/locker-hud.json", R"({"objects": [
        {"id": 1, "name": "Hud", "rect": {}, "components": [{"type": "UIGameplayPanel"}]},
        {"id": 2, "name": "Reached", "parent": 1, "rect": {}, "components": [
            {"type": "ObjectLockerByEvolution", "fields": {"_evolution": 1}}]},
        {"id": 3, "name": "Hidden", "parent": 1, "active": false, "rect": {}},
        {"id": 4, "name": "Waiting", "parent": 3, "rect": {}, "components": [
            {"type": "ObjectLockerByEvolution", "fields": {"_evolution": 3}}]}]})");
    auto tmpl = engine::Assets::LoadTemplate("templates/locker-hud.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    engine::SceneObject* root = engine::Instantiate(**tmpl);
    ASSERT_NE(root, nullptr);
    hud = root->GetComponent<UIGameplayPanel>();
    auto* reached = Part("Reached")->GetComponent<ObjectLocker>();
    auto* waiting = Part("Waiting")->GetComponent<ObjectLocker>();
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(reached->Completed());

    hud->Setup();
    EXPECT_TRUE(reached->Completed());
    EXPECT_FALSE(waiting->Completed());
    Player::PlayerSave()->SetEvolution(3);
    Player::EvolutionGained.Raise();
    EXPECT_TRUE(waiting->Completed());
}

}  // namespace
}  // namespace vexa::test
