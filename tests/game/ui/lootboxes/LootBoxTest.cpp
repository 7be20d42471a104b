// Loot boxes in their quest window, paid through the rewarded ads of the ad network: a box gives its reward once and
// only for an ad watched to its end, then waits and comes back; a closed or failed ad gives and takes nothing.
#include "game/ui/lootboxes/LootBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/WorldText.h"
#include "framework/core/IPublisher.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/publishing/KorvelConfig.h"
#include "game/core/publishing/KorvelPublisher.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/lootboxes/AnimationToggle.h"
#include "game/ui/lootboxes/LootBoxLocation.h"
#include "game/ui/lootboxes/LootBoxManager.h"
#include "game/ui/lootboxes/UILootBoxPopover.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/topup/AdFetcher.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/FakeAdMediation.h"
#include "platform/FakeAttribution.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "platform/NativeMessages.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/ui/GameInterfaceContent.h"
#include "tests/support/PollUntil.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// Stands in for the game's services. The floating text manager is null until MakeInterface fills
// it from the interface being made, so code that asks for it earlier gets null.
class LootBoxServices : public TestServices {
public:
    vexa::FloatingUITextManager* floating = nullptr;
    vexa::FloatingUITextManager* FloatingUITextManager() const override { return floating; }
};

// A meat box: its trigger on the root, the ground hint (2), the meat on it (3) and the countdown (4).
constexpr const char* kMeatBox = R"({"objects": [
    {"id": 1, "name": "MeatBox", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 3, "y": 2, "z": 3}}},
        {"type": "LootBox", "fields": {"_trigger": {"object": 1, "component": "BoxCollider"},
            "_lineHint": {"object": 2}, "_lootVisuals": [{"object": 3}],
            "_pauseTimeDisplay": {"object": 4, "component": "WorldText"}}}]},
    {"id": 2, "name": "LineHint", "parent": 1},
    {"id": 3, "name": "Meat", "parent": 1},
    {"id": 4, "name": "Countdown", "parent": 1, "active": false, "components": [{"type": "WorldText"}]}]})";

// A nails box hanging from a balloon (2) that lands in one second, with landing dust (3).
constexpr const char* kBalloonBox = R"({"objects": [
    {"id": 1, "name": "BalloonBox", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 3, "y": 2, "z": 3}}},
        {"type": "LootBox", "fields": {"_trigger": {"object": 1, "component": "BoxCollider"},
            "_lootBoxAnimation": {"$type": "BalloonLootAnimation", "_balloonTransform": {"object": 2},
                "_landingParticles": {"object": 3, "component": "ParticleSystem"}, "_landingOffset": 0.5,
                "_animationDuration": 1, "_balloonStartHeight": 10}}}]},
    {"id": 2, "name": "Balloon", "parent": 1},
    {"id": 3, "name": "Dust", "parent": 1, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]})";

// A mutagen box on its own animation player (on the root): a rise of half a second, an idle loop and a sink of a
// quarter second; the ground hint (2) and the mutagen on it (3).
constexpr const char* kAnimatedBox = R"({"objects": [
    {"id": 1, "name": "AnimatedBox", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 3, "y": 2, "z": 3}}},
        {"type": "AnimationPlayer"},
        {"type": "LootBox", "fields": {"_trigger": {"object": 1, "component": "BoxCollider"},
            "_lineHint": {"object": 2}, "_lootVisuals": [{"object": 3}],
            "_lootBoxAnimation": {"$type": "AnimationToggle",
                "_animationPlayer": {"object": 1, "component": "AnimationPlayer"},
                "_enableAnimation": {"asset": "assets/rise.json"}, "_idleAnimation": {"asset": "assets/idle.json"},
                "_disableAnimation": {"asset": "assets/sink.json"}}}}]},
    {"id": 2, "name": "LineHint", "parent": 1},
    {"id": 3, "name": "Mutagen", "parent": 1}]})";

// The manager first, then locations 3 (meat, the default table) and 9 (no config), facing east.
constexpr const char* kBase = R"({"objects": [
    {"id": 1, "name": "LootBoxes", "components": [{"type": "LootBoxManager", "fields": {
        "_lootBoxVisuals": {"Meat": {"template": "templates/MeatBox.json"}}}}]},
    {"id": 2, "name": "Location3", "transform": {"position": [6, 0, 2], "rotation": [0, 90, 0]},
        "components": [{"type": "LootBoxLocation", "fields": {"_locationID": 3}}]},
    {"id": 3, "name": "Location9", "transform": {"position": [-6, 0, 2]},
        "components": [{"type": "LootBoxLocation", "fields": {"_locationID": 9}}]}]})";

// How a shown ad ends. Play turns each value into the ad network's own callbacks, and only Watched
// includes the reward callback.
enum class Ending { Watched, Closed, FailedToShow };

// A publisher that keeps every callback and leaves the answering to the test, so that it can answer as no SDK should.
class HeldAdsPublisher : public IPublisher {
public:
    // Callbacks in the order the ads were asked for. The size tells how many shows were requested,
    // and a test may call one entry more than once because nothing removes it.
    std::vector<std::function<void(bool)>> held;
    bool Initialized() const override { return true; }
    std::string AppVersion() const override { return "1.0"; }
    float InterstitialDelay() const override { return 6.0f; }
    bool IsLocalNotificationEnabled() const override { return false; }
    void ShowRewarded(const std::string&, std::function<void(bool)> callback) override {
        // The callback is kept and never called here, so the ad counts as playing until the test
        // answers it.
        held.push_back(std::move(callback));
    }
    engine::Result<void> WithdrawConsent() override { return {}; }
    // Both availability checks say yes at all times, even while an ad is held. A second press is
    // therefore not turned away by the publisher, and only the game's own guard can stop it.
    bool IsRewardedAvailable(const std::string&) const override { return true; }
    bool CanShowRewarded(const std::string&) const override { return true; }
    bool IsGdprApplicable() const override { return false; }
};

// Runs real loot boxes, a real wallet and the real publisher over fakes of the platform. A test
// sets the remote table and the claimed quests, loads a base scene, then drives the box by direct
// calls, by frames and by moving services->now.
class LootBoxTest : public ConfigFixture {
protected:
    // The order matters: content files are written before the asset that refers to them is loaded,
    // the services exist before The::Init, and the save is reset before the wallet is bound to its
    // data.
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* path : GameInterfaceTemplates())
            CopyGameContent(path);
        Write("templates/icon.json", R"({"objects": [{"id": 1, "name": "Icon", "components": [
            {"type": "FlyingCurrencyObject"}]}]})");
        // Only meat has a sprite here. Its name comes back as the icon of the popover in the
        // reward test.
        Write("assets/loot.json",
              R"({"type": "LootDatabase", "fields": {"_resourcesSprites": {"Meat": "icon_meat"}}})");
        // The flight of the reward icons is kept to 0.3 seconds, so that it fits well within the
        // frames the tests run after an ad.
        Write("assets/flying.json", R"({"type": "FlyingObjectDatabase", "fields": {
            "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
            "_flySettings": {"default_ui": {"spawnRadius": 0.1, "delay": 0.01, "timeBased": true, "duration": 0.3}}}})");
        Write("templates/MeatBox.json", kMeatBox);
        Write("templates/BalloonBox.json", kBalloonBox);
        Write("templates/AnimatedBox.json", kAnimatedBox);
        Write("assets/rise.json", R"({"type": "AnimationClip", "fields": {"length": 0.5}})");
        Write("assets/idle.json", R"({"type": "AnimationClip", "fields": {"length": 1, "wrapMode": "Loop"}})");
        Write("assets/sink.json", R"({"type": "AnimationClip", "fields": {"length": 0.25}})");
        // Refers by path to the two databases written above, so it must be loaded after them.
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_lootDatabase": {"asset": "assets/loot.json"}, "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})");
        ASSERT_NE(resources, nullptr);
        services = engine::SceneObject::Create("GameManager")->AddComponent<LootBoxServices>();
        services->pools = engine::SceneObject::Create("PoolSystem")->AddComponent<vexa::PoolSystem>();
        services->resources = resources;
        // A fixed wall clock. Pauses are measured against this number, so a test skips a wait by
        // adding seconds to it and then running a frame.
        services->now = 1'800'000'000;
        The::Init(services);
        Save::ResetSave();
        // The wallet takes its data from the save, so this follows the reset; each test then
        // starts from a fresh wallet.
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        Remote::ResetForTests();
        // The switch is set after the remote is reset. The reward table stays at its default
        // unless a test replaces it before loading the scene.
        Remote::Config().useLootBoxes = 1;

        StartAds();
        // A fatal assertion inside a helper only returns from that helper, so SetUp has to ask for
        // it and stop by itself. The same check follows MakeInterface.
        ASSERT_FALSE(HasFatalFailure());
        MakeInterface();
        ASSERT_FALSE(HasFatalFailure());
        // Each change of a currency becomes one line of type number, amount and source; 20 meat
        // from an ad reads "0 20 " and the ad's placement. The size of the log is thus the number
        // of payments.
        logged = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType type, int amount, const std::string& source) {
                log.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + source);
            });
        player = engine::SceneObject::Create("Player");
        player->AddComponent<Player>();
        // Kept so that tests can hand it to the box's trigger methods directly, without moving the
        // player through physics.
        playerCollider = player->AddComponent<engine::BoxCollider>();
    }
    void TearDown() override {
        // The handler captures the fixture, so it is unsubscribed before anything else is taken
        // down.
        logged.Reset();
        The::SetPublisher(nullptr);
        Save::ResetSave();
        ConfigFixture::TearDown();
    }

    // The publishing SDK started over the ad network's fake, with one rewarded ad loaded.
    void StartAds() {
        // Points the application's data at a temporary folder of this test, before the SDK starts.
        engine::Application::SetDataPath(folder.path());
        // The fakes are installed before KorvelConfig::Init, so that the start-up finds them in
        // place of the real platform.
        platform::NativeBridge::Set(bridge);
        platform::AdMediation::Set(mediation);
        platform::Attribution::Set(std::make_shared<platform::FakeAttribution>());
        // Must equal the unit in Ad(), since the fake network's callbacks carry that identifier.
        KorvelRemoteConfig::remoteJsonConfig().ad_internals.rewarded_id = "unit-1";
        KorvelConfig::Init();
        // Delivers the native side's answer by hand. The wait that follows is bounded to 600
        // frames, so a start-up that hangs fails the test instead of blocking it.
        platform::NativeMessages::Send(KorvelManager::ObjectName, "GooleCMPCallback", "Done");
        ASSERT_TRUE(PollUntil(
            "the SDK's start-up has ended", [] { return KorvelManager::initialized(); }, Poll::Frames(600)));
        // The ad network finishes its own start separately from the SDK. The frames after it give
        // the game time to request its first ad, which LoadAd requires.
        mediation->FinishInitialization();
        Frames(3);
        LoadAd();
        // Installed last, when an ad is already loaded. A test that needs another publisher
        // replaces it with a second SetPublisher before loading its scene.
        The::SetPublisher(std::make_shared<KorvelPublisher>());
    }
    void LoadAd() {
        // An ad can only be reported as loaded after the game has asked for one.
        ASSERT_FALSE(mediation->loads.empty());
        mediation->Loaded(Ad());
        Frames(1);
    }
    // The ad every callback of the fake network is about; its unit is the one StartAds configures.
    static platform::AdInfo Ad() {
        platform::AdInfo ad;
        ad.adUnitIdentifier = "unit-1";
        ad.format = "REWARDED";
        ad.networkName = "net";
        return ad;
    }
    // The ad network plays the shown ad to the given end.
    void Play(Ending ending) {
        switch (ending) {
            case Ending::Watched:
                // The reward arrives while the ad is still up and the closing follows, which is
                // the full course of a watched ad.
                mediation->Rewarded(Ad());
                mediation->Hidden(Ad());
                break;
            case Ending::Closed:
                // Hidden with no reward before it is how an ad closed early looks to the game.
                mediation->Hidden(Ad());
                break;
            case Ending::FailedToShow:
                // The ad never came up, so neither a reward nor a closing is reported.
                mediation->DisplayFailed();
                break;
        }
        // Long enough for the payment, the icons' flight and a box's leaving animation to finish,
        // so the caller can check the settled state.
        Frames(120);
    }

    void MakeInterface() {
        ui = test::MakeGameInterface([this](VexaUIManager& made) {
            // The services get the interface inside the callback, while it is being made, rather
            // than after the call returns. SetUp must have created the services before this.
            services->ui = &made;
            services->floating = made.FloatingUIText();
        });
        ASSERT_NE(ui, nullptr);
    }

    // Sets the claimed quests to exactly this many. It raises no event, so boxes already in the
    // scene are not told; tests call it before loading and use Claim afterwards.
    static void SetClaimedQuests(int count) {
        QuestSave* quests = Save::Instance().GetData<QuestSave>();
        // Removes from the front until the list is empty, so quests left by an earlier case do not
        // count.
        while (!quests->ClaimedQuests().empty())
            quests->ForceRemoveQuestFromClaimed(quests->ClaimedQuests().front());
        for (int i = 0; i < count; ++i)
            quests->ClaimQuest("quest-" + std::to_string(i));
    }
    // Claims one more quest as the chain does.
    static void Claim() {
        QuestSave* quests = Save::Instance().GetData<QuestSave>();
        // The name comes from the current count: after SetClaimedQuests(29) the last is quest-28
        // and this adds quest-29, so no name is claimed twice.
        quests->ClaimQuest("quest-" + std::to_string(quests->ClaimedQuests().size()));
        // Raised after the save has changed, so that a listener counting the claimed quests sees
        // the new one.
        QuestEvents::QuestClaimed.Raise(nullptr);
    }
    // Loads the common scene and gives the boxes its manager holds after one frame. The list is
    // also empty when there is no manager, so a test expecting no box should look for LootBox
    // objects as well.
    std::vector<LootBox*> LoadBase() {
        auto op = LoadScene("__VexaBase", kBase);
        EXPECT_FALSE(op->failed()) << op->error();
        Frames(1);
        auto* manager = engine::FindObjectOfType<LootBoxManager>();
        return manager != nullptr ? manager->ActiveLootBoxes() : std::vector<LootBox*>{};
    }
    // The animated mutagen box at location 4, whose window is open from the first claim on, one claimed.
    LootBox* LoadAnimatedBox() {
        // A row holds the location, the currency number, the enable quest and the disable quest:
        // here location 4, mutagen, open above 0 claims. It must be set before the scene loads.
        Remote::Config().lootBoxRewardsConfig = "[[4,1,0,9999]]";
        SetClaimedQuests(1);
        auto op = LoadScene("__VexaBase", R"({"objects": [
            {"id": 1, "name": "LootBoxes", "components": [{"type": "LootBoxManager", "fields": {
                "_lootBoxVisuals": {"Mutagen": {"template": "templates/AnimatedBox.json"}}}}]},
            {"id": 2, "name": "Location4", "components": [{"type": "LootBoxLocation", "fields": {"_locationID": 4}}]}]})");
        EXPECT_FALSE(op->failed()) << op->error();
        Frames(1);
        auto* manager = engine::FindObjectOfType<LootBoxManager>();
        // A fatal assertion cannot be used in a function that returns a value, so anything but
        // exactly one box gives null and the caller asserts on that.
        if (manager == nullptr || manager->ActiveLootBoxes().size() != 1) return nullptr;
        return manager->ActiveLootBoxes()[0];
    }
    // Used between cases of one test, so that the next search by type finds only the objects of
    // its own scene.
    void UnloadBase() {
        engine::SceneManager::UnloadSceneAsync("__VexaBase");
        Frames(2);
    }
    // Looks at the child's own active flag by its position under the box, from zero. In the meat
    // box 0 is the hint, 1 the meat and 2 the countdown.
    static bool Shown(const LootBox& box, int child) {
        return box.transform().GetChild(child)->sceneObject().activeSelf();
    }
    // The player walks into the box's trigger and presses the offer's ad button.
    UILootBoxPopover* WatchAt(LootBox& box) {
        // Calls the trigger method itself, so the offer opens at once and no physics step is
        // needed. The popover is read right after it, because the box gives it up again when the
        // player leaves.
        box.OnTriggerEnter(*playerCollider);
        UILootBoxPopover* popover = box.popover();
        EXPECT_NE(popover, nullptr);
        if (popover != nullptr) popover->OnAdReward();
        return popover;
    }

    // A folder of its own for each test, removed from use only when the fixture ends.
    TempFolder folder;
    std::shared_ptr<platform::FakeNativeBridge> bridge = std::make_shared<platform::FakeNativeBridge>();
    // Shared with the platform layer, so a test can both read the recorded shows and loads and
    // send callbacks through it.
    std::shared_ptr<platform::FakeAdMediation> mediation = std::make_shared<platform::FakeAdMediation>();
    // This and the pointers below refer to objects living in the scene; the fixture does not
    // delete them.
    LootBoxServices* services = nullptr;
    VexaUIManager* ui = nullptr;
    engine::SceneObject* player = nullptr;
    engine::BoxCollider* playerCollider = nullptr;
    std::vector<std::string> log;
    // Declared after the log its handler writes to, so it is also destroyed before it.
    engine::Subscription logged;
};

TEST_F(LootBoxTest, ABoxStandsAtEachListedLocationAndShowsOnceMoreThanItsEnableQuestAreClaimed) {
    // The default table: location 3 gives meat after 29 claims; location 9 is not listed.
    SetClaimedQuests(29);
    // 29 claims equal the enable quest of 29, and the window needs more than that, so the box
    // exists but is still hidden.
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    LootBox& box = *boxes[0];
    // The default row for location 3: meat, a pause of 10 seconds, a reward of 20, enable quest 29
    // and disable quest 9999.
    EXPECT_EQ(box.config(), (LootBoxConfig{CurrencyType::Meat, 10, 20, 29, 9999}));
    const engine::Vector3 at = box.transform().position();
    EXPECT_FLOAT_EQ(at.x, 6.0f);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    // The location is turned by 90 degrees about y, which points forward along x, so the box has
    // taken the location's rotation as well as its position.
    EXPECT_NEAR(box.transform().forward().x, 1.0f, 1e-4f);
    EXPECT_FALSE(box.IsOffered());
    EXPECT_FALSE(Shown(box, 0));
    EXPECT_FALSE(Shown(box, 1));
    Claim();
    EXPECT_TRUE(box.IsOffered());
    EXPECT_TRUE(Shown(box, 0));
    EXPECT_TRUE(Shown(box, 1));
}

TEST_F(LootBoxTest, WithLootBoxesSwitchedOffOrWithoutATemplateForItsCurrencyNoBoxIsMade) {
    struct Case {
        const char* name;
        int useLootBoxes;
        const char* table;
    };
    // Each case has one reason to make no box. The first row is meat, which has a template and an
    // open window, so only the switch stops it; the second asks for nails, currency 8, while the
    // manager knows only a meat template.
    const std::vector<Case> cases = {{"switched off", 0, "[[3,0,0,9999]]"},
                                     {"no meat template for nails", 1, "[[3,8,0,9999]]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remote::ResetForTests();
        Remote::Config().useLootBoxes = c.useLootBoxes;
        Remote::Config().lootBoxRewardsConfig = c.table;
        SetClaimedQuests(5);
        EXPECT_TRUE(LoadBase().empty());
        // Looks through the scene too, since a box that was made but not listed by the manager
        // would pass the check above.
        EXPECT_EQ(engine::FindObjectOfType<LootBox>(), nullptr);
        UnloadBase();
    }
}

TEST_F(LootBoxTest, TheQuestWindowOpensAfterEnableQuestAndClosesAfterDisableQuestUnlessDisableIsNotAboveEnable) {
    struct Case {
        const char* table;
        std::vector<bool> offeredAfterClaims;  // after 1, 2, ... 7 claims
    };
    // With 2 and 4 the box is offered above 2 and up to 4 claims, so after the 3rd and 4th. With 5
    // and 3 the disable quest is not above the enable quest and is ignored, so it is offered from
    // the 6th claim on. With 0 and 0 it is ignored too, and the first claim opens the window for
    // good.
    const std::vector<Case> cases = {
        {"[[3,0,2,4]]", {false, false, true, true, false, false, false}},
        {"[[3,0,5,3]]", {false, false, false, false, false, true, true}},
        {"[[3,0,0,0]]", {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Remote::ResetForTests();
        Remote::Config().useLootBoxes = 1;
        Remote::Config().lootBoxRewardsConfig = c.table;
        // Starts at zero before loading, so that entry i of the expected list is the state after i
        // + 1 claims.
        SetClaimedQuests(0);
        std::vector<LootBox*> boxes = LoadBase();
        ASSERT_EQ(boxes.size(), 1u);
        std::vector<bool> offered;
        for (std::size_t i = 0; i < c.offeredAfterClaims.size(); ++i) {
            Claim();
            // The same box is asked after every claim: closing the window hides it but does not
            // destroy it, and it stays valid in the list.
            offered.push_back(boxes[0]->IsOffered());
        }
        EXPECT_EQ(offered, c.offeredAfterClaims);
        UnloadBase();
    }
}

TEST_F(LootBoxTest, OnlyAnAdWatchedToItsEndGrantsTheRewardOnceStoredAndFlushedWithTheWalletAndPausesTheBox) {
    struct Case {
        const char* name;
        Ending ending;
        int meat;
    };
    // The watched case comes first, so the other two also show that the box is usable again after
    // a pause. All three run on the same box.
    const std::vector<Case> cases = {
        {"watched", Ending::Watched, 20}, {"closed", Ending::Closed, 0}, {"failed to show", Ending::FailedToShow, 0}};
    SetClaimedQuests(30);
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    LootBox& box = *boxes[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currencies::SetCurrency(CurrencyType::Meat, 5);
        // Writes the starting 5 meat now, so that no pending change is left to raise the flush
        // count read below.
        Save::Instance().ForceSaveToDisk();
        log.clear();
        // Cleared so that the show of this case is entry 0.
        mediation->shows.clear();
        const int flushes = engine::Preferences::flushCount();
        UILootBoxPopover* popover = WatchAt(box);
        ASSERT_NE(popover, nullptr);
        EXPECT_EQ(popover->rewardText(), "GET +20");
        EXPECT_EQ(popover->iconName(), "icon_meat");
        ASSERT_EQ(mediation->shows.size(), 1u);
        // The show is made under the placement of the box's currency, and the same identifier is
        // the source of the logged payment.
        EXPECT_EQ(mediation->shows[0].second, Remote::GetResourceRewardedId(CurrencyType::Meat));
        // Nothing while the ad plays.
        Frames(2);
        EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 5);
        Play(c.ending);
        EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 5 + c.meat);
        // No part of the reward may be left waiting in the reserve once the icons have landed.
        EXPECT_EQ(Currencies::GetReserve(CurrencyType::Meat), 0);
        if (c.meat > 0) {
            EXPECT_EQ(log, std::vector<std::string>{"0 20 " + Remote::GetResourceRewardedId(CurrencyType::Meat)});
            // On disk with the reward, not at the next autosave.
            EXPECT_GT(engine::Preferences::flushCount(), flushes);
            // The wallet is stored by currency number: meat is 0, and 5 + 20 gives 25.
            EXPECT_NE(engine::Preferences::GetString("CURRENCIES_SAVE").find("\"0\":25"), std::string::npos)
                << engine::Preferences::GetString("CURRENCIES_SAVE");
            EXPECT_TRUE(box.IsPaused());
            EXPECT_FALSE(box.IsOffered());
            EXPECT_FALSE(Shown(box, 1));
        } else {
            EXPECT_TRUE(log.empty());
            // An ad that pays nothing must not write to disk either.
            EXPECT_EQ(engine::Preferences::flushCount(), flushes);
            // The offer stays open.
            EXPECT_FALSE(box.IsPaused());
            EXPECT_TRUE(box.IsOffered());
        }
        EXPECT_FALSE(popover->IsWatching());
        // The player steps out so that the next case opens the offer anew, and another ad is
        // loaded because the last one has been shown.
        box.OnTriggerExit(*playerCollider);
        LoadAd();
        // Past any pause.
        services->now += 11;
        Frames(2);
        EXPECT_TRUE(box.IsOffered());
    }
}

TEST_F(LootBoxTest, APressWhileTheAdPlaysAndAnAdNetworkThatAnswersTwiceStillPayOnce) {
    SetClaimedQuests(30);
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    Currencies::SetCurrency(CurrencyType::Meat, 0);
    UILootBoxPopover* popover = WatchAt(*boxes[0]);
    ASSERT_NE(popover, nullptr);
    popover->OnAdReward();
    EXPECT_EQ(mediation->shows.size(), 1u);
    // Both callbacks are repeated, the reward before the closing and the closing itself, so
    // neither one may trigger a second payment.
    mediation->Rewarded(Ad());
    mediation->Rewarded(Ad());
    mediation->Hidden(Ad());
    mediation->Hidden(Ad());
    Frames(120);
    // The wallet started at 0, so 20 is exactly one reward; two would give 40.
    EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 20);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(LootBoxTest, OverAPublisherThatAnswersTwiceOrTakesASecondPressTheRewardIsStillPaidOnce) {
    auto held = std::make_shared<HeldAdsPublisher>();
    // Replaces the real publisher, which might filter repeated answers itself. Here they reach the
    // game's code unfiltered.
    The::SetPublisher(held);
    SetClaimedQuests(30);
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    Currencies::SetCurrency(CurrencyType::Meat, 0);
    UILootBoxPopover* popover = WatchAt(*boxes[0]);
    ASSERT_NE(popover, nullptr);
    // Pressed again while the ad plays: no second ad.
    popover->OnAdReward();
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(held->held.size(), 1u);
    held->held[0](true);
    // The same callback answers a second time at once, before any frame has run, so the guard has
    // to take effect within the first call.
    held->held[0](true);
    Frames(60);
    EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 20);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(boxes[0]->IsPaused());
}

TEST_F(LootBoxTest, WithoutAReadyAdThePressOnlySaysSoAndTheBoxStaysOffered) {
    SetClaimedQuests(30);
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    // The loaded ad is used up by a show elsewhere.
    mediation->ready = false;
    Currencies::SetCurrency(CurrencyType::Meat, 0);
    // Counted before the press, so the check below proves that the press started no show.
    const std::size_t shows = mediation->shows.size();
    WatchAt(*boxes[0]);
    Frames(2);
    // The message may be in any text of the interface, so all of them are searched for the
    // fetcher's exact wording.
    bool notReady = false;
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>())
        notReady = notReady || text->text() == AdFetcher::kNotReadyText;
    EXPECT_TRUE(notReady);
    EXPECT_EQ(mediation->shows.size(), shows);
    EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 0);
    EXPECT_TRUE(boxes[0]->IsOffered());
}

TEST_F(LootBoxTest, AfterARewardTheBoxCountsDownItsWaitOnTheWallClockAndComesBack) {
    SetClaimedQuests(30);
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    LootBox& box = *boxes[0];
    WatchAt(box);
    Play(Ending::Watched);
    ASSERT_TRUE(box.IsPaused());
    // The pause is kept as the moment it ends, the current time plus 10, not as a remaining
    // length.
    EXPECT_EQ(box.pauseTime(), services->now + 10);
    const auto* countdown = box.transform().GetChild(2)->GetComponent<engine::WorldText>();
    EXPECT_TRUE(countdown->sceneObject().activeSelf());
    services->now += 2;
    Frames(1);
    // Two of the ten seconds have passed, and the text is worked out from the clock on the next
    // frame.
    EXPECT_EQ(countdown->text(), "8s");
    // A claim while it waits does not bring it back early.
    Claim();
    EXPECT_FALSE(box.IsOffered());
    // Now exactly 10 seconds have passed. The box is still paused at its end time and comes back
    // only once the clock is past it, one second later.
    services->now += 8;
    Frames(1);
    EXPECT_TRUE(box.IsPaused());
    services->now += 1;
    Frames(1);
    EXPECT_FALSE(box.IsPaused());
    EXPECT_TRUE(box.IsOffered());
    EXPECT_FALSE(countdown->sceneObject().activeSelf());
}

TEST_F(LootBoxTest, LeavingTheTriggerOrTheBoxGoingAwayHidesTheOffer) {
    // Enable 0 and disable 1 leave the window open at exactly one claim, so the single Claim below
    // closes it.
    Remote::Config().lootBoxRewardsConfig = "[[3,0,0,1]]";
    SetClaimedQuests(1);
    std::vector<LootBox*> boxes = LoadBase();
    ASSERT_EQ(boxes.size(), 1u);
    LootBox& box = *boxes[0];
    box.OnTriggerEnter(*playerCollider);
    ASSERT_NE(box.popover(), nullptr);
    // Kept before leaving, because the box forgets its popover at once while the popover itself
    // needs some frames to hide.
    UILootBoxPopover* popover = box.popover();
    box.OnTriggerExit(*playerCollider);
    EXPECT_EQ(box.popover(), nullptr);
    Frames(60);
    EXPECT_FALSE(popover->sceneObject().activeSelf());
    // Withdrawn while the player stands in it: the offer cannot outlive the box.
    box.OnTriggerEnter(*playerCollider);
    Frames(60);
    // The second offer appears in the same popover object, so the pointer kept above is still the
    // right one to check.
    EXPECT_TRUE(popover->sceneObject().activeSelf());
    Claim();
    Frames(60);
    EXPECT_FALSE(box.IsOffered());
    EXPECT_FALSE(popover->sceneObject().activeSelf());
}

TEST_F(LootBoxTest, AManagerAfterItsLocationsInTheSceneStillMakesOneBoxPerLocation) {
    SetClaimedQuests(30);
    auto op = LoadScene("__VexaBase", R"({"objects": [
        {"id": 2, "name": "Location3", "components": [{"type": "LootBoxLocation", "fields": {"_locationID": 3}}]},
        {"id": 1, "name": "LootBoxes", "components": [{"type": "LootBoxManager", "fields": {
            "_lootBoxVisuals": {"Meat": {"template": "templates/MeatBox.json"}}}}]}]})");
    // The locations come to life before the manager here, so they cannot rely on finding it when
    // they start.
    ASSERT_FALSE(op->failed()) << op->error();
    Frames(1);
    auto* manager = engine::FindObjectOfType<LootBoxManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->ActiveLootBoxes().size(), 1u);
    // Announced again (the manager re-enabled): still one.
    manager->sceneObject().SetActive(false);
    manager->sceneObject().SetActive(true);
    EXPECT_EQ(manager->ActiveLootBoxes().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LootBox>().size(), 1u);
}

TEST_F(LootBoxTest, ABalloonBoxOffersOnlyOnceItHasLandedAndTakesOffAfterAReward) {
    // Location 1 with nails, which is currency 8, open from the first claim.
    Remote::Config().lootBoxRewardsConfig = "[[1,8,0,9999]]";
    SetClaimedQuests(1);
    auto op = LoadScene("__VexaBase", R"({"objects": [
        {"id": 1, "name": "LootBoxes", "components": [{"type": "LootBoxManager", "fields": {
            "_lootBoxVisuals": {"Nails": {"template": "templates/BalloonBox.json"}}}}]},
        {"id": 2, "name": "Location1", "components": [{"type": "LootBoxLocation", "fields": {"_locationID": 1}}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    Frames(1);
    auto* manager = engine::FindObjectOfType<LootBoxManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->ActiveLootBoxes().size(), 1u);
    LootBox& box = *manager->ActiveLootBoxes()[0];
    const engine::Transform& balloon = *box.transform().GetChild(0);
    const auto* dust = box.transform().GetChild(1)->GetComponent<engine::ParticleSystem>();
    // The balloon starts at height 10 and has barely moved after the first frames, so it must
    // still be in the upper half.
    EXPECT_GT(balloon.position().y, 5.0f);
    EXPECT_FALSE(box.IsOffered());
    // Half of the one-second landing at 60 frames a second; the offer and the dust both wait for
    // its end.
    Frames(30);
    EXPECT_FALSE(box.IsOffered());
    EXPECT_FALSE(dust->isPlaying());
    Frames(40);
    // 70 frames in all are past the landing, and the balloon rests at the landing offset of 0.5.
    EXPECT_NEAR(balloon.position().y, 0.5f, 1e-3f);
    EXPECT_TRUE(box.IsOffered());
    EXPECT_TRUE(dust->isPlaying());
    // A claim asks it to show again: landed already, it stays put.
    Claim();
    EXPECT_NEAR(balloon.position().y, 0.5f, 1e-3f);
    EXPECT_TRUE(box.IsOffered());

    WatchAt(box);
    Play(Ending::Watched);
    EXPECT_TRUE(box.IsPaused());
    // The take-off has run to its end within the frames of Play, back to the start height of 10.
    EXPECT_NEAR(balloon.position().y, 10.0f, 1e-3f);
    // Back after the wait: it lands again.
    services->now += 11;
    Frames(2);
    // The pause is over but the balloon is in the air again, so the offer waits for a whole new
    // landing, as it did the first time.
    EXPECT_FALSE(box.IsOffered());
    Frames(70);
    EXPECT_TRUE(box.IsOffered());
    EXPECT_NEAR(balloon.position().y, 0.5f, 1e-3f);
}

TEST_F(LootBoxTest, AnAnimatedBoxOffersOnceItsRiseHasPlayedAndASecondShowNeitherRestartsNorRepeatsIt) {
    LootBox* made = LoadAnimatedBox();
    ASSERT_NE(made, nullptr);
    LootBox& box = *made;
    const auto* toggle = dynamic_cast<const AnimationToggle*>(box.lootBoxAnimation());
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->CurrentClip(), nullptr);
    // The clips are told apart by address. This one is kept to recognise the rise when it is
    // played again after the pause.
    const engine::AnimationClip* rise = toggle->CurrentClip();
    EXPECT_FALSE(box.IsOffered());
    Frames(15);
    // Asked again halfway through its rise: it goes on rising and offers once, at the rise's end.
    Claim();
    EXPECT_EQ(toggle->CurrentClip(), rise);
    EXPECT_FALSE(box.IsOffered());
    // 35 frames in all, just past the 30 of the half-second rise. A rise restarted by the claim at
    // frame 15 would end only at 45, so the box would not be offered yet.
    Frames(20);
    EXPECT_TRUE(box.IsOffered());
    EXPECT_TRUE(Shown(box, 1));
    const engine::AnimationClip* idle = toggle->CurrentClip();
    ASSERT_NE(idle, nullptr);
    EXPECT_NE(idle, rise);
    EXPECT_TRUE(idle->isLooping());
    // Shown and idling: another show leaves it idling.
    Claim();
    // 90 frames outlast the one-second idle clip, so it must have looped to be still the current
    // one.
    Frames(90);
    EXPECT_EQ(toggle->CurrentClip(), idle);
    EXPECT_TRUE(box.IsOffered());

    WatchAt(box);
    Play(Ending::Watched);
    EXPECT_TRUE(box.IsPaused());
    EXPECT_FALSE(Shown(box, 1));
    // The quarter-second sink is long over after Play, yet it stays the current clip until the box
    // is shown again.
    const engine::AnimationClip* sink = toggle->CurrentClip();
    EXPECT_NE(sink, idle);
    EXPECT_NE(sink, rise);
    // Back after the wait: it rises again and offers once the rise is over.
    services->now += 11;
    Frames(2);
    EXPECT_EQ(toggle->CurrentClip(), rise);
    EXPECT_FALSE(box.IsOffered());
    Frames(35);
    EXPECT_TRUE(box.IsOffered());
    EXPECT_EQ(toggle->CurrentClip(), idle);
}

TEST_F(LootBoxTest, AnAnimatedBoxWithoutItsAnimationPlayerStillShowsAndHides) {
    std::string withoutPlayer = kAnimatedBox;
    const std::string player = R"("_animationPlayer": {"object": 1, "component": "AnimationPlayer"},)";
    // Checks that the text is really there; otherwise the test would run with the animation player
    // still in place and prove nothing.
    ASSERT_NE(withoutPlayer.find(player), std::string::npos);
    // The erased text includes its trailing comma, which keeps the rest valid JSON.
    withoutPlayer.erase(withoutPlayer.find(player), player.size());
    Write("templates/AnimatedBox.json", withoutPlayer);
    LootBox* made = LoadAnimatedBox();
    ASSERT_NE(made, nullptr);
    LootBox& box = *made;
    // With no player there is no rise to wait for, so the box is offered right after loading
    // instead of half a second later.
    EXPECT_TRUE(box.IsOffered());
    WatchAt(box);
    Play(Ending::Watched);
    EXPECT_TRUE(box.IsPaused());
    EXPECT_FALSE(Shown(box, 1));
}

// The base's shipped loot-box manager and its five locations, with the remote's default table and enough quests
// claimed for every window: each location gets the shipped box of its currency, which offers once it has appeared.
TEST_F(LootBoxTest, EveryShippedLocationGetsTheShippedBoxOfItsCurrency) {
    for (const char* path : {"templates/lootboxes/LootBoxMeat.json", "templates/lootboxes/LootBoxCookedMeat.json",
                             "templates/lootboxes/LootBoxNails.json", "templates/lootboxes/LootBoxUpgradedMutagen.json",
                             "templates/lootboxes/LootBoxMutagen.json", "assets/lootboxes/BoxRise.json",
                             "assets/lootboxes/BoxIdle.json", "assets/lootboxes/BoxSink.json"})
        CopyGameContent(path);
    CopyGameContent("scenes/__VexaBase.json");
    // Must precede the load, so that every box finds its window already open and starts to appear
    // at once.
    SetClaimedQuests(148);
    // Takes only the manager and the five named locations out of the shipped scene, so the rest of
    // the base need not be loaded.
    const nlohmann::json scene = ShippedSubtree(
        "scenes/__VexaBase.json", "LootBoxes",
        {"LootBoxLocation0", "LootBoxLocation1", "LootBoxLocation2", "LootBoxLocation3", "LootBoxLocation4"});
    auto op = LoadScene("__VexaBase", scene.dump());
    ASSERT_FALSE(op->failed()) << op->error();
    Frames(1);
    std::map<int, CurrencyType> given;
    // A box is matched to a location by standing within a millimetre-sized distance of it. A
    // location without a box gets no entry, so the comparison with the full expected map fails for
    // a missing box as well as for a wrong currency.
    for (const LootBoxLocation* location : engine::FindObjectsOfType<LootBoxLocation>())
        for (const LootBox* box : engine::FindObjectsOfType<LootBox>())
            if (glm::distance(box->transform().position(), location->transform().position()) < 1e-3f)
                given[location->LocationID()] = box->config().currencyType;
    const std::map<int, CurrencyType> expected = {{0, CurrencyType::CookedMeat},
                                                  {1, CurrencyType::Nails},
                                                  {2, CurrencyType::UpgradedMutagen},
                                                  {3, CurrencyType::Meat},
                                                  {4, CurrencyType::Mutagen}};
    EXPECT_EQ(given, expected);
    // The balloons take five seconds to land.
    Frames(320);
    for (const LootBox* box : engine::FindObjectsOfType<LootBox>())
        EXPECT_TRUE(box->IsOffered()) << box->sceneObject().name();
}

}  // namespace
}  // namespace vexa::test
