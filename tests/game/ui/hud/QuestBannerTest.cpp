// The HUD's quest banner over scripted quests: a quest entering, its bar following its progress, the completion
// and hide animations ending in exactly one claim, the next quest, taps, the raid hide, a quest of no target, and
// the three requirement views over the stat buildings and the wallet.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/core/utils/Colors.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/IResourceRequirementProvider.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/quests/QuestBannerSubject.h"
#include "game/ui/quests/UIQuestAnimator.h"
#include "game/ui/quests/UIQuestDisplay.h"
#include "game/ui/quests/UIQuestProgressDisplay.h"
#include "game/ui/quests/UIQuestRequirementCell.h"
#include "game/ui/quests/UIQuestRequirementDisplay.h"
#include "game/ui/quests/UIQuestStatRequirementDisplay.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa::test {
namespace {

using Kind = QuestBannerSubject::Kind;

// A quest as its processor reports it: progress is count over target, so a target of 0 reports 0/0.
class ScriptedQuest : public QuestBannerSubject, public IResourceRequirementProvider {
public:
    // A new quest stands at 0 of its target. Nothing here raises an event by itself: a test writes
    // the count and then raises QuestProgressed with this quest's processor.
    ScriptedQuest(std::string description, Kind kind, float target)
        : description(std::move(description)), kind(kind), target(target) {}

    // The pointer is an identity, not a QuestProcessor object: the resolver in SetUp compares it
    // by address to find the quest again. Reading through it as a QuestProcessor would be
    // undefined behaviour.
    QuestProcessor* Processor() const override {
        return reinterpret_cast<QuestProcessor*>(const_cast<ScriptedQuest*>(this));
    }
    bool HasQuest() const override { return true; }
    Kind QuestKind() const override { return kind; }
    SpriteRef Icon() const override { return icon; }
    std::string Description() const override { return description; }
    // Float division on purpose: 1 of 4 gives 0.25, and a target of 0 gives 0/0, which is NaN and
    // not a crash. The test of a quest without a target relies on that.
    float GetProgress() const override { return count / target; }
    std::string GetProgressStr() const override {
        return std::to_string(static_cast<int>(count)) + "/" + std::to_string(static_cast<int>(target));
    }
    // The second condition keeps a quest of target 0 from counting as complete, since 0 >= 0 holds
    // from the start.
    bool IsCompleted() const override { return count >= target && target > 0; }
    // A counter and not a flag, so that a second claim shows up as 2. Claiming changes nothing
    // else: the quest stays complete, and the next one starts only when a test raises
    // QuestStarted.
    void Claim() override { ++claims; }
    void OnQuestSelection() override { ++selections; }
    BuildingType QuestBuilding() const override { return building; }
    // The quest is its own provider, so the map a test writes into `requirement` is what
    // GetRequirement hands out. The returned pointer is valid only as long as the quest lives.
    IResourceRequirementProvider* QuestRequirement() override { return this; }
    int RequiredBreakPower() const override { return breakPower; }
    std::map<CurrencyType, int> GetRequirement() override { return requirement; }
    bool IsRequirementActive() const override { return true; }

    std::string description;
    Kind kind;
    float target;
    float count = 0.0f;
    SpriteRef icon;
    BuildingType building = BuildingType::Invalid;
    int breakPower = 0;
    std::map<CurrencyType, int> requirement;
    int claims = 0;
    int selections = 0;
};

// The banner, its three requirement views and a construction site; cells come from a small template.
constexpr const char* kBanner = R"(
    {"id": 100, "name": "Banner", "rect": {}, "components": [
        {"type": "UIQuestDisplay", "fields": {"_questAnimator": {"object": 101, "component": "UIQuestAnimator"},
         "_requirementDisplay": {"object": 110, "component": "UIQuestRequirementDisplay"},
         "_progressDisplay": {"object": 120, "component": "UIQuestProgressDisplay"},
         "_statRequirementDisplay": {"object": 130, "component": "UIQuestStatRequirementDisplay"}}}]},
    {"id": 101, "name": "Animator", "parent": 100, "rect": {}, "components": [
        {"type": "UIQuestAnimator", "fields": {"_descriptionText": {"object": 103, "component": "Text"},
         "_progressText": {"object": 104, "component": "Text"}, "_progressBar": {"object": 105, "component": "Image"},
         "_questProgressRect": {"object": 102}, "_canvasGroup": {"object": 101, "component": "CanvasGroup"},
         "_checkmark": {"object": 106, "component": "Image"}, "_background": {"object": 102, "component": "Image"},
         "_defaultIcon": "quest_default"}},
        {"type": "CanvasGroup"}]},
    {"id": 102, "name": "Body", "parent": 101, "rect": {"sizeDelta": [600, 120]}, "components": [{"type": "Image"}]},
    {"id": 103, "name": "Description", "parent": 102, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 104, "name": "ProgressText", "parent": 102, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 105, "name": "Bar", "parent": 102, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 106, "name": "Check", "parent": 102, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 110, "name": "Resources", "parent": 100, "rect": {}, "components": [
        {"type": "UIQuestRequirementDisplay", "fields": {"_cellHolder": {"object": 111},
         "_cellTemplate": {"template": "templates/requirement-cell.json"}}}]},
    {"id": 111, "name": "Cells", "parent": 110, "rect": {}},
    {"id": 120, "name": "Timer", "parent": 100, "rect": {}, "components": [
        {"type": "UIQuestProgressDisplay", "fields": {"_timeLabel": {"object": 121, "component": "Text"},
         "_progressLabel": {"object": 122, "component": "Text"}, "_progressFill": {"object": 123, "component": "Image"}}}]},
    {"id": 121, "name": "TimerTime", "parent": 120, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 122, "name": "TimerLabel", "parent": 120, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 123, "name": "TimerFill", "parent": 120, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 130, "name": "BreakPower", "parent": 100, "rect": {}, "components": [
        {"type": "UIQuestStatRequirementDisplay", "fields": {"_label": {"object": 131, "component": "Text"},
         "_magnifyingGlass": {"object": 132}}}]},
    {"id": 131, "name": "BreakPowerLabel", "parent": 130, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 132, "name": "BreakPowerGlass", "parent": 130, "rect": {}},
    {"id": 140, "name": "Blocker", "components": [{"type": "Building", "fields": {"_type": "MiniGasLeakBlocker",
        "_actions": [{"object": 141, "component": "BuildingConstructionAction"}]}}]},
    {"id": 141, "name": "construction", "components": [{"type": "BuildingConstructionAction", "fields": {
        "_uid": "construction", "_playVfxOnComplete": false, "actionRequirementData": {"asset": "assets/t60.json"}}}]})";

// The cell's root is also its button, so `_button` points back at object 1, while the label, glass
// and tick are children that can be switched on and off separately. The root is inactive in the
// template.
constexpr const char* kCell = R"({"objects": [
    {"id": 1, "name": "Cell", "active": false, "rect": {}, "components": [
        {"type": "Button"},
        {"type": "UIQuestRequirementCell", "fields": {"_countLabel": {"object": 2, "component": "Text"},
         "_button": {"object": 1, "component": "Button"}, "_magnifyingGlass": {"object": 3}, "_checkmark": {"object": 4}}}]},
    {"id": 2, "name": "Count", "parent": 1, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 3, "name": "Glass", "parent": 1, "rect": {}},
    {"id": 4, "name": "Tick", "parent": 1, "rect": {}}]})";

// Owns the scripted quests and leads a processor pointer back to its quest. A quest must be added
// through AddQuest before its processor is raised, or the resolver finds nothing for it.
class QuestBannerTest : public HudFixture {
protected:
    // The files must be written before a test calls StartBanner, because the scene text names the
    // cell template by path.
    void SetUp() override {
        HudFixture::SetUp();
        // The path has to stay equal to the one in `_cellTemplate` of kBanner.
        Write("templates/requirement-cell.json", kCell);
        // The evolution upgrade costs 10 Wood and 5 Stone.
        Write("assets/t100.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [{"type": "Wood", "amount": 10}, {"type": "Stone", "amount": 5}], "duration": 100},
            {"loot": [], "duration": 100}, {"loot": [], "duration": 100}]}})");
        // A linear search by address. Null matches no quest, since Processor() returns the quest's
        // own address, so a null processor resolves to a null subject. The function captures
        // `this` and must not outlive the fixture.
        QuestBannerSubject::SetResolver([this](QuestProcessor* processor) -> std::shared_ptr<QuestBannerSubject> {
            for (const auto& quest : quests)
                if (quest->Processor() == processor) return quest;
            return nullptr;
        });
    }

    // The resolver holds a pointer to this fixture, so it is dropped first, before the base tears
    // down the rest.
    void TearDown() override {
        QuestBannerSubject::ResetForTests();
        HudFixture::TearDown();
    }

    // The list and the caller share ownership: the test can go on changing the quest through its
    // own pointer, and the resolver sees the same object.
    std::shared_ptr<ScriptedQuest> AddQuest(const std::string& description, Kind kind, float target) {
        quests.push_back(std::make_shared<ScriptedQuest>(description, kind, target));
        return quests.back();
    }
    // The banner of a started scene, set up by the HUD with `current`.
    UIQuestDisplay* StartBanner(const std::shared_ptr<ScriptedQuest>& current) {
        StartScene(kBanner);
        // A fatal assertion inside StartScene leaves only that function, so its outcome is asked
        // for here. EXPECT is used because ASSERT cannot stand in a function that returns a value;
        // callers check the returned banner for null themselves.
        EXPECT_FALSE(HasFatalFailure());
        auto* banner = Find<UIQuestDisplay>("Banner");
        EXPECT_NE(banner, nullptr);
        // A null `current` sets the banner up with no quest at all, by way of a null processor.
        if (banner != nullptr) banner->Init(current != nullptr ? current->Processor() : nullptr);
        return banner;
    }
    // Counts 60 frames to the second. The added 0.5 rounds to the nearest frame, so a product that
    // lands just under a whole number is not cut short: 1.6 s is 96 frames and never 95.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Looks at the whole chain of parents, so an active object under an inactive one counts as
    // hidden. A name that does not exist also gives false, which means a misspelt name would
    // satisfy an EXPECT_FALSE.
    bool Shown(const std::string& name) const {
        engine::SceneObject* object = Object(name);
        return object != nullptr && object->activeInHierarchy();
    }

    // Processors are bare addresses of these objects, so a quest has to stay in the list while its
    // processor is still in use.
    std::vector<std::shared_ptr<ScriptedQuest>> quests;
};

// Follows one quest through its whole life on the banner: text at once, bar over time, completion,
// hide, claim. The second quest then shows that nothing of the first is left over.
TEST_F(QuestBannerTest, AQuestEntersFollowsItsProgressAndIsClaimedOnceWhenCompleteThenTheNextEnters) {
    auto first = AddQuest("Break 4 crates", Kind::Other, 4);
    first->icon = "quest_crate";
    auto second = AddQuest("Collect wood", Kind::Other, 10);
    UIQuestDisplay* banner = StartBanner(first);
    ASSERT_NE(banner, nullptr);
    UIQuestAnimator& view = *banner->animator();
    EXPECT_EQ(view.descriptionText(), "BREAK 4 CRATES");
    EXPECT_EQ(view.iconName(), "quest_crate");
    EXPECT_EQ(view.progressText(), "0/4");

    first->count = 1;
    QuestEvents::QuestProgressed.Raise(first->Processor());
    // Checked before any frame runs: the text jumps to the new count, while the bar is still to
    // move.
    EXPECT_EQ(view.progressText(), "1/4");
    // 2 units a second: a quarter takes 0.125 s.
    Frames(3);
    // Three frames are 0.05 s, and at 2 units a second that is 0.1. One frame moves the bar by
    // about 0.033, so the tolerance of 0.02 catches a step too many or too few.
    EXPECT_NEAR(view.barFill(), 0.1f, 0.02f);
    // With the three frames before, this makes 0.25 s, twice what the bar needs, so it must have
    // stopped at the quarter without running past it.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(view.barFill(), 0.25f);

    first->count = 4;
    QuestEvents::QuestProgressed.Raise(first->Processor());
    Seconds(0.5);
    // Half a second is shorter than the two animations together, so a claim seen here would have
    // come too early.
    EXPECT_TRUE(view.IsAnimating());
    EXPECT_EQ(first->claims, 0);
    // The completion (0.25 s + 0.5 s) and the hide (0.25 s + 0.5 s), then the claim.
    Seconds(1.6);
    // By now 2.1 s have passed since the quest was completed. Even if the bar's last 0.375 s (0.75
    // at 2 units a second) came before the 1.5 s of animations, that is 1.875 s and fits.
    EXPECT_EQ(first->claims, 1);
    EXPECT_FALSE(view.IsAnimating());

    QuestEvents::QuestStarted.Raise(second->Processor());
    EXPECT_EQ(view.descriptionText(), "COLLECT WOOD");
    // The second quest sets no icon, so the name comes from `_defaultIcon` in the scene.
    EXPECT_EQ(view.iconName(), "quest_default");
    // No frame has run since the start, so the value must be put back to 0 directly; easing down
    // from the first quest's full bar would fail here.
    EXPECT_FLOAT_EQ(view.progressValueCurrent(), 0.0f);
    EXPECT_TRUE(view.IsAnimating());
    Seconds(2.0);
    EXPECT_FALSE(view.IsAnimating());
    // The enter animation of the next quest must not end in a claim, neither a second one for the
    // old quest nor one for the new quest, which is at 0 of 10.
    EXPECT_EQ(first->claims, 1);
    EXPECT_EQ(second->claims, 0);
}

// No QuestProgressed is raised here: Init has to notice by itself that the quest is already
// complete.
TEST_F(QuestBannerTest, AQuestAlreadyCompleteWhenTheHudStartsIsClaimedOnceAfterItsAnimations) {
    auto done = AddQuest("Reach the camp", Kind::Other, 1);
    done->count = 1;
    UIQuestDisplay* banner = StartBanner(done);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->animator()->IsAnimating());
    // The bar is full before the first frame, unlike progress made during play, which moves it
    // gradually.
    EXPECT_FLOAT_EQ(banner->animator()->barFill(), 1.0f);
    // Nothing is left to show for a finished quest.
    EXPECT_FALSE(Shown("Resources"));
    EXPECT_FALSE(Shown("Timer"));
    EXPECT_FALSE(Shown("BreakPower"));
    Seconds(2.0);
    EXPECT_EQ(done->claims, 1);
    // Shown again before the chain moves on (a raid ended): the same quest is not claimed twice.
    banner->Show();
    Seconds(3.0);
    // The quest is still current and still complete, so only the banner's own memory of the claim
    // keeps the count at 1.
    EXPECT_EQ(done->claims, 1);
}

// The quest is completed while the banner is hidden, so the claim has to be held back and then
// made up for by Show.
TEST_F(QuestBannerTest, WhileHiddenForARaidTheBannerClaimsNothingUntilItIsShownAgain) {
    auto quest = AddQuest("Hunt", Kind::Other, 2);
    UIQuestDisplay* banner = StartBanner(quest);
    ASSERT_NE(banner, nullptr);
    Seconds(1.0);
    banner->Hide();
    Seconds(1.5);
    // The wait of 1.5 s is longer than the hide takes, so the animator's object is inactive by now
    // and not merely faded.
    EXPECT_FALSE(Shown("Animator"));
    quest->count = 2;
    QuestEvents::QuestProgressed.Raise(quest->Processor());
    Seconds(3.0);
    // Three seconds would have been enough for the completion, the hide and the claim, so the
    // count stays 0 because the banner is hidden and not for lack of time.
    EXPECT_EQ(quest->claims, 0);
    banner->Show();
    EXPECT_TRUE(Shown("Animator"));
    // No new progress event comes after Show: the banner has to see the finished quest on its own
    // and play its animations before it claims.
    Seconds(4.0);
    EXPECT_EQ(quest->claims, 1);
}

// Two separate reasons make a tap do nothing, an animation of the banner and a camera reveal. Each
// is set up alone, and a tap in between shows that taps work otherwise.
TEST_F(QuestBannerTest, ATapSelectsTheQuestOnlyWhileNothingAnimatesAndNoRevealPlays) {
    auto quest = AddQuest("Build the wall", Kind::Other, 3);
    UIQuestDisplay* banner = StartBanner(quest);
    ASSERT_NE(banner, nullptr);
    // Init shows no enter animation; a quest that starts does.
    QuestEvents::QuestStarted.Raise(quest->Processor());
    ASSERT_TRUE(banner->animator()->IsAnimating());
    banner->OnClick();
    EXPECT_EQ(quest->selections, 0);
    Seconds(2.0);
    banner->OnClick();
    EXPECT_EQ(quest->selections, 1);
    // A reveal of the break-power station plays: taps wait.
    Player::PlayerSave()->SetBreakPower(0);
    auto breaker = AddQuest("Smash", Kind::DestroyBreakable, 1);
    // The player has break power 0 and the quest asks for 2, so the requirement is not met and its
    // view has a station to lead to.
    breaker->breakPower = 2;
    QuestEvents::QuestStarted.Raise(breaker->Processor());
    // Lets the enter animation end first, so that the reveal is the only thing left that can hold
    // the tap back.
    Seconds(2.0);
    banner->statRequirementDisplay()->OnClick();
    Frames(1);
    ASSERT_TRUE(cameras->IsRevealing());
    banner->OnClick();
    EXPECT_EQ(breaker->selections, 0);
}

// With count and target both 0, GetProgress returns NaN. The banner has to turn that into 0 before
// it reaches the bar.
TEST_F(QuestBannerTest, AQuestOfNoTargetShowsAnEmptyBarAndIsNeverClaimed) {
    auto empty = AddQuest("Nothing to do", Kind::Other, 0);
    UIQuestDisplay* banner = StartBanner(empty);
    ASSERT_NE(banner, nullptr);
    QuestEvents::QuestProgressed.Raise(empty->Processor());
    Seconds(1.0);
    // These comparisons also catch a NaN that slipped through, because NaN is equal to nothing,
    // itself included.
    EXPECT_FLOAT_EQ(banner->animator()->barFill(), 0.0f);
    EXPECT_FLOAT_EQ(banner->animator()->progressValueCurrent(), 0.0f);
    EXPECT_FLOAT_EQ(banner->animator()->progressTargetValue(), 0.0f);
    EXPECT_EQ(banner->animator()->progressText(), "0/0");
    // IsCompleted is false for a target of 0, so an empty quest stays on the banner unclaimed.
    EXPECT_EQ(empty->claims, 0);
}

// Each case starts a scene of its own, checks the cells, then applies its wallet changes in order
// and counts how often the quest was selected.
TEST_F(QuestBannerTest, ResourceCellsShowWhatIsMissingAndAGainThatCoversTheLastOneSelectsTheQuestOnce) {
    using Change = std::pair<CurrencyType, int>;
    // `selections` is the total after all the changes, so a case with several changes also shows
    // that the selection is not repeated.
    struct Case {
        const char* name;
        Kind kind;
        bool panSwitch;
        int wood;  // owned at the start; the upgrade needs 10 Wood and 5 Stone, 7 Stone are owned
        std::vector<Change> changes;
        int selections;
    };
    const CurrencyType W = CurrencyType::Wood;
    const CurrencyType S = CurrencyType::Stone;
    // In the first case Stone goes from 7 to 6, which still covers 5; Wood then goes from 4 to 10,
    // which covers the last gap and selects the quest; the 11th Wood changes nothing. In the
    // second case 20 Wood and 7 Stone cover the cost from the start, so there is no gap left to
    // close.
    const std::vector<Case> cases = {
        {"a spend, then the last wood, then more", Kind::ReachEvolution, true, 4, {{S, -1}, {W, 6}, {W, 1}}, 1},
        {"a spend while all is covered", Kind::ReachEvolution, true, 20, {{S, -1}}, 0},
        {"switch off", Kind::ReachEvolution, false, 4, {{W, 6}}, 0},
        {"the quest's own amounts", Kind::HaveResources, true, 4, {{W, 6}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for each case in both directions, because the setting outlives the scene and
        // would otherwise carry over from the case before.
        Remote::Config().panCameraAfterQuestRequirementsMet = c.panSwitch ? 1 : 0;
        // Both amounts are set again as well: the first case ends with 11 Wood and 6 Stone.
        SetWallet(W, c.wood);
        SetWallet(S, 7);
        // Leaves the resolver with only this case's quest to find.
        quests.clear();
        auto quest = AddQuest("Evolve", c.kind, 1);
        // A have-resources quest shows its whole amounts; nothing here changes them.
        quest->requirement = {{W, 10}, {S, 5}};
        UIQuestDisplay* banner = StartBanner(quest);
        ASSERT_NE(banner, nullptr);
        Seconds(2.0);
        ASSERT_TRUE(Shown("Resources"));
        const auto& cells = banner->requirementDisplay()->cells();
        ASSERT_EQ(cells.size(), 2u);
        const UIQuestRequirementCell& wood = *cells[0].Get();
        const UIQuestRequirementCell& stone = *cells[1].Get();
        EXPECT_EQ(wood.currency(), W);
        // The quest's own amounts are shown whole, 10 and 5, although 4 Wood and 7 Stone are
        // owned.
        if (c.kind == Kind::HaveResources) {
            EXPECT_EQ(wood.countText(), "10");
            EXPECT_EQ(stone.countText(), "5");
        } else if (c.wood < 10) {
            // The count is what is still missing: 10 needed less 4 owned. The case with 20 Wood
            // enters neither branch and is judged by its selections alone.
            EXPECT_EQ(wood.countText(), "6");
            EXPECT_TRUE(wood.magnifierShown());
            EXPECT_TRUE(wood.interactable());
            // Already owned: a checkmark that cannot be tapped.
            EXPECT_FALSE(stone.countShown());
            EXPECT_FALSE(stone.magnifierShown());
            EXPECT_TRUE(stone.checkmarkShown());
            EXPECT_FALSE(stone.interactable());
        }
        for (const Change& change : c.changes) {
            Currencies::ModifyCurrency(change.first, change.second);
            // Frames run after each change, so the changes reach the banner one by one and not as
            // a single sum.
            Frames(2);
        }
        EXPECT_EQ(quest->selections, c.selections);
    }
}

// The label compares the player's saved break power with the quest's, so the save is set to 2
// before the banner starts and is one short of 3.
TEST_F(QuestBannerTest, TheBreakPowerLabelTurnsGreenWhenThePlayerReachesTheQuestsBreakPower) {
    Player::PlayerSave()->SetBreakPower(2);
    auto quest = AddQuest("Smash the gate", Kind::DestroyBreakable, 1);
    quest->breakPower = 3;
    UIQuestDisplay* banner = StartBanner(quest);
    ASSERT_NE(banner, nullptr);
    UIQuestStatRequirementDisplay& stat = *banner->statRequirementDisplay();
    EXPECT_TRUE(Shown("BreakPower"));
    EXPECT_FALSE(Shown("Resources"));
    // The label names the level the quest asks for, 3, and not the player's own.
    EXPECT_EQ(stat.labelText(), "LVL 3");
    EXPECT_EQ(stat.labelColor(), Colors::redText);
    EXPECT_TRUE(stat.magnifierShown());
    stat.OnClick();
    Frames(1);
    ASSERT_EQ(revealed.size(), 1u);
    // A tap on the unmet requirement leads the camera to the station, compared here by the address
    // of its transform.
    EXPECT_EQ(revealed[0], &Object("BreakPowerStation")->transform());

    // The save changes first and the event follows, because the setter and the event are separate
    // steps and a listener reads the level when the event arrives. Reaching exactly 3 is enough.
    Player::PlayerSave()->SetBreakPower(3);
    Player::BreakPowerGained.Raise();
    EXPECT_EQ(stat.labelColor(), Colors::greenText);
    EXPECT_FALSE(stat.magnifierShown());
}

// The quest is tied to the Blocker of kBanner by its building type, and the work is started by the
// action's `_uid`.
TEST_F(QuestBannerTest, AConstructionQuestShowsItsTimerInPlaceOfTheResourcesOnceTheWorkRuns) {
    auto quest = AddQuest("Clear the gas leak", Kind::ConstructBuilding, 1);
    quest->building = BuildingType::MiniGasLeakBlocker;
    UIQuestDisplay* banner = StartBanner(quest);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(Shown("Timer"));
    // Before the work starts the resources are shown; the timer and the resources take turns and
    // are not seen together.
    EXPECT_TRUE(Shown("Resources"));
    StartUpgrade("construction");
    Frames(1);
    EXPECT_TRUE(Shown("Timer"));
    EXPECT_FALSE(Shown("Resources"));
    EXPECT_EQ(Find<engine::Text>("TimerLabel")->text(), "PROGRESS...");
    // Carries the clock past the end of the work. The quest's own count stays 0, so the label
    // follows the building and not the quest's progress.
    Advance(70);
    EXPECT_EQ(Find<engine::Text>("TimerLabel")->text(), "DONE");

    // The next quest of the same building finds the work already running.
    auto again = AddQuest("Clear it again", Kind::ConstructBuilding, 1);
    again->building = BuildingType::MiniGasLeakBlocker;
    QuestEvents::QuestStarted.Raise(again->Processor());
    // No frame runs after the start, so the timer has to be chosen while the quest is being set up
    // and not by a later change of the building.
    EXPECT_TRUE(Shown("Timer"));
    EXPECT_FALSE(Shown("Resources"));
}

// Uses the banner of the real gameplay screen in place of kBanner, and does not call Init: the
// screen must have done that, or the started quest would not show.
TEST_F(QuestBannerTest, TheGameplayScreenOfTheGameInterfaceSetsUpItsBannerForTheQuestsThatStart) {
    StartScene("");
    ASSERT_FALSE(HasFatalFailure());
    VexaUIManager* game = MakeGameInterface();
    ASSERT_NE(game, nullptr);
    auto* screen = game->GetPanel<UIGameplayPanel>();
    ASSERT_NE(screen, nullptr);
    UIQuestDisplay* banner = screen->GetQuestDisplay();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->animator(), nullptr);
    // No quest yet: no banner body.
    EXPECT_FALSE(banner->animator()->bodyShown());
    auto quest = AddQuest("Evolve to level 2", Kind::ReachEvolution, 1);
    QuestEvents::QuestStarted.Raise(quest->Processor());
    Seconds(2.0);
    EXPECT_TRUE(banner->animator()->bodyShown());
    EXPECT_EQ(banner->animator()->descriptionText(), "EVOLVE TO LEVEL 2");
    ASSERT_NE(banner->requirementDisplay(), nullptr);
    // The quest's own `requirement` is left empty, so the two cells must come from the evolution
    // upgrade, which costs Wood and Stone.
    EXPECT_EQ(banner->requirementDisplay()->cells().size(), 2u);
    quest->count = 1;
    QuestEvents::QuestProgressed.Raise(quest->Processor());
    Seconds(3.0);
    EXPECT_EQ(quest->claims, 1);
}

// Starts with a quest whose resources are visible, so that hiding them is a real change.
TEST_F(QuestBannerTest, AStartedQuestWithoutAProcessorShowsNoRequirement) {
    auto quest = AddQuest("Evolve", Kind::ReachEvolution, 1);
    UIQuestDisplay* banner = StartBanner(quest);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(Shown("Resources"));
    // The resolver gives null for a null processor, and the banner has to accept that and clear
    // all three requirement views at once, without a frame in between.
    QuestEvents::QuestStarted.Raise(nullptr);
    EXPECT_FALSE(Shown("Resources"));
    EXPECT_FALSE(Shown("Timer"));
    EXPECT_FALSE(Shown("BreakPower"));
    EXPECT_FLOAT_EQ(banner->animator()->progressTargetValue(), 0.0f);
}

}  // namespace
}  // namespace vexa::test
