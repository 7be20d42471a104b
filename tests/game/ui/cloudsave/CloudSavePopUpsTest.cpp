/*
 * Checks the pop-ups through which the cloud save puts its questions to the player, at two levels.
 * The first fixture builds the conflict pop-up from bare parts, so that its rules for recommending
 * a side and its button callbacks can be tested without content files. The second makes the whole
 * game interface from the shipped templates and shows the pop-ups through CloudSavePrompts,
 * finding their parts by object name. Both feed the conflict pop-up a payload of save records for
 * the two sides, built by the same two helpers, and judge the buttons by the callbacks they run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/popups/cloudsave/CloudSavePrompts.h"
#include "game/ui/popups/cloudsave/UICloudSaveConfirmSelectionPopUp.h"
#include "game/ui/popups/cloudsave/UICloudSaveDataConflictPopUp.h"
#include "game/ui/popups/cloudsave/UICloudSignInConflict.h"
#include "game/ui/popups/cloudsave/UICloudSyncingPopUp.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/ui/GameInterfaceContent.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

// Builds a record the way the payload carries it: key, registered type and the save itself. The
// play time is in seconds, so 1800 shows as 30min and 3600 as 1h.
CloudRecord General(std::int64_t playTime) {
    auto save = std::make_shared<GeneralSave>();
    save->AddPlayTime(playTime);
    return {"GENERAL_SAVE", engine::TypeRegistry::Find<GeneralSave>(), save};
}

// The pop-up shows how many quests were claimed: an empty list reads "Quest 0" and two ids read
// "Quest 2".
CloudRecord Quests(const std::vector<std::string>& claimed) {
    auto save = std::make_shared<QuestSave>();
    for (const std::string& id : claimed)
        save->ClaimQuest(id);
    return {"QUEST_SAVE", engine::TypeRegistry::Find<QuestSave>(), save};
}

// The conflict pop-up with its two sections as its template lays them out.
class CloudSavePopUpsTest : public test::EngineFixture {
protected:
    // Holds plain pointers to parts that live on their own scene objects; a Side doesn't own them.
    struct Side {
        UICloudSaveDataConflictSaveSection* section = nullptr;
        engine::Text* playTime = nullptr;
        engine::Text* quests = nullptr;
        engine::Image* plate = nullptr;
        engine::Button* button = nullptr;
    };
    Side MakeSide(SaveType type) {
        Side side;
        side.playTime = engine::SceneObject::Create("PlayTime")->AddComponent<engine::Text>();
        side.quests = engine::SceneObject::Create("Quests")->AddComponent<engine::Text>();
        side.plate = engine::SceneObject::Create("Plate")->AddComponent<engine::Image>();
        side.button = engine::SceneObject::Create("Pick")->AddComponent<engine::Button>();
        side.section = engine::SceneObject::Create("Section")->AddComponent<UICloudSaveDataConflictSaveSection>();
        // The section was already active when it was added, before it had any parts, which is why
        // it is switched off and on again right after this.
        side.section->SetParts(type, side.playTime, side.quests, side.plate, side.button);
        Reenable(*side.section);
        return side;
    }
    // Switching the object off and on makes the component go through being enabled again, this
    // time with its parts in place. The confirmation test also uses it to stand for a second show.
    static void Reenable(engine::Component& part) {
        part.sceneObject().SetActive(false);
        part.sceneObject().SetActive(true);
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // The sections have to exist before the pop-up, which takes them as its two sides.
        local_ = MakeSide(SaveType::Local);
        cloud_ = MakeSide(SaveType::Cloud);
        popup_ = engine::SceneObject::Create("Conflict")->AddComponent<UICloudSaveDataConflictPopUp>();
        popup_->SetSections(local_.section, cloud_.section);
        Reenable(*popup_);
    }

    Side local_, cloud_;
    UICloudSaveDataConflictPopUp* popup_ = nullptr;
};

TEST_F(CloudSavePopUpsTest, EachSideShowsItsProgressAndOnlyTheOneAheadIsRecommended) {
    struct Case {
        const char* name;
        std::int64_t localTime, cloudTime;
        bool localPlate, cloudPlate;
    };
    // With no quest chain loaded both sides stand at no quest, so the play time decides.
    const std::vector<Case> cases = {
        {"local played longer", 3600, 1800, true, false},
        {"cloud played longer", 1800, 5405, false, true},
        {"level", 1800, 1800, false, false},
    };
    // The same pop-up is built anew for each case, so a plate lit by one case has to go out again
    // in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto payload = std::make_shared<CloudDataConflictPayload>();
        // The two sides list their records in opposite order on purpose: the pop-up has to find
        // them by what they are, not by their place in the list.
        payload->LocalData = {Quests({}), General(c.localTime)};
        payload->CloudData = {General(c.cloudTime), Quests({"q1", "q2"})};
        popup_->Construct(payload, nullptr);
        // In the first case the local side is recommended although the cloud has two claimed
        // quests, because without a chain the claimed ids don't count as progress. Equal times
        // recommend neither.
        EXPECT_EQ(local_.plate->sceneObject().activeSelf(), c.localPlate);
        EXPECT_EQ(cloud_.plate->sceneObject().activeSelf(), c.cloudPlate);
        EXPECT_EQ(local_.quests->text(), "Quest 0");
        EXPECT_EQ(cloud_.quests->text(), "Quest 2");
    }
    // Stands after the loop, so it reads the texts of the last case, 1800 s on both sides.
    EXPECT_EQ(local_.playTime->text(), "30min");
    EXPECT_EQ(cloud_.playTime->text(), "30min");
}

TEST_F(CloudSavePopUpsTest, EachSectionsButtonRunsItsSidesPick) {
    std::vector<std::string> picks;
    auto payload = std::make_shared<CloudDataConflictPayload>();
    payload->LocalData = {Quests({}), General(10)};
    payload->CloudData = {Quests({}), General(20)};
    payload->OnLocalClick = [&] { picks.push_back("local"); };
    payload->OnCloudClick = [&] { picks.push_back("cloud"); };
    popup_->Construct(payload, nullptr);
    // Cloud is pressed before local, so the expected list catches both swapped callbacks and a
    // pop-up that stops answering after its first pick.
    ASSERT_TRUE(cloud_.button->Click());
    ASSERT_TRUE(local_.button->Click());
    EXPECT_EQ(picks, (std::vector<std::string>{"cloud", "local"}));
    // The pop-up stays open and keeps its payload for a later show.
    EXPECT_EQ(popup_->payload(), payload);
}

TEST_F(CloudSavePopUpsTest, AConfirmationRunsItsCallbackOncePerShow) {
    auto* text = engine::SceneObject::Create("Text")->AddComponent<engine::Text>();
    auto* confirm = engine::SceneObject::Create("Confirm")->AddComponent<engine::Button>();
    auto* decline = engine::SceneObject::Create("Decline")->AddComponent<engine::Button>();
    auto* popup = engine::SceneObject::Create("Confirmation")->AddComponent<UICloudSaveConfirmSelectionPopUp>();
    popup->SetParts(text, confirm, decline);
    Reenable(*popup);
    int confirmed = 0, declined = 0, raised = 0;
    const auto sub = popup->SelectionConfirmed.Subscribe([&] { ++raised; });
    popup->Configure(
        "Your local data will be overwritten with your cloud data", [&] { ++confirmed; }, [&] { ++declined; });
    EXPECT_EQ(text->text(), "Your local data will be overwritten with your cloud data");

    // Of these three presses only the first may count: it switches off both buttons, so the second
    // confirm and the decline do nothing.
    confirm->Click();
    confirm->Click();
    decline->Click();
    EXPECT_EQ(confirmed, 1);
    // The event is raised along with the callback, and just as rarely: once for the one accepted
    // press.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(declined, 0);

    // Shown again: the buttons work again.
    Reenable(*popup);
    // Configure isn't called a second time; the callbacks given before still serve after the
    // pop-up is shown again.
    decline->Click();
    EXPECT_EQ(declined, 1);
}

// The cloud save's four pop-ups as the game ships them: the game's own interface template, made from the content
// files, shows each through the prompts the cloud save asks with, and their buttons answer.
class CloudSavePopUpsContentTest : public test::ConfigFixture {
protected:
    void SetUp() override {
        test::ConfigFixture::SetUp();
        for (const char* path : test::GameInterfaceTemplates())
            CopyGameContent(path);
        services = &StartGameServices();
        // The save is reset before the currencies are set up, because they are given the save data
        // they work on.
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        // The services get the interface while it is still being made, so parts that look for it
        // during their own start already find it.
        ui = test::MakeGameInterface([this](VexaUIManager& made) { services->ui = &made; });
        ASSERT_NE(ui, nullptr);
        prompts = std::make_unique<CloudSavePrompts>(ui, nullptr);
    }
    void TearDown() override {
        // The prompts hold the interface, so they go before the base takes the rest down.
        prompts.reset();
        Save::ResetSave();
        test::ConfigFixture::TearDown();
    }

    // The part of a pop-up at the path of object names under its root.
    template <class T>
    static T* Part(engine::Component& popup, std::initializer_list<const char*> path) {
        // Walks down one name at a time. A name that isn't found leaves the pointer null for the
        // rest of the path, which is then reported as a failure and returned as null.
        engine::Transform* at = &popup.transform();
        for (const char* name : path) {
            at = at != nullptr ? at->Find(name) : nullptr;
        }
        EXPECT_NE(at, nullptr);
        return at != nullptr ? at->sceneObject().GetComponent<T>() : nullptr;
    }
    template <class T>
    bool Showing() {
        // A pop-up that was not made yet counts as not showing. Asking for the whole hierarchy
        // also catches one that is active itself under a hidden parent.
        T* popup = ui->GetPopup<T>();
        return popup != nullptr && popup->sceneObject().activeInHierarchy();
    }
    // Shows one pop-up after the one before is gone, and lets it come in.
    void Next(const std::function<void()>& show) {
        // Hides whatever is up and waits before showing the next, so the checks that follow don't
        // meet a pop-up that is still on its way in or out.
        prompts->HideAllPopups();
        Frames(60);
        show();
        Frames(60);
    }

    // The services and the interface are only borrowed here; the prompts are the one part this
    // fixture owns.
    test::ConfigServices* services = nullptr;
    VexaUIManager* ui = nullptr;
    std::unique_ptr<CloudSavePrompts> prompts;
    std::vector<std::string> answers;
};

// Shows the four pop-ups one after another on one interface and collects the answers in a single
// list, which is checked at the end as a whole.
TEST_F(CloudSavePopUpsContentTest, TheShippedInterfaceShowsEachCloudSavePopUpAndItsButtonsAnswer) {
    // The data conflict: this device played longer, the cloud claimed more quests (no quest chain is loaded, so
    // the play time decides the recommendation).
    auto payload = std::make_shared<CloudDataConflictPayload>();
    payload->LocalData = {Quests({}), General(3600)};
    payload->CloudData = {Quests({"q1", "q2"}), General(1800)};
    payload->OnLocalClick = [this] { answers.push_back("local"); };
    payload->OnCloudClick = [this] { answers.push_back("cloud"); };
    Next([&] { prompts->ShowDataConflict(payload); });
    ASSERT_TRUE(Showing<UICloudSaveDataConflictPopUp>());
    auto& conflict = *ui->GetPopup<UICloudSaveDataConflictPopUp>();
    EXPECT_EQ(Part<engine::Text>(conflict, {"Card", "LocalSection", "PlayTime"})->text(), "1h");
    EXPECT_EQ(Part<engine::Text>(conflict, {"Card", "LocalSection", "QuestProgress"})->text(), "Quest 0");
    EXPECT_EQ(Part<engine::Text>(conflict, {"Card", "CloudSection", "PlayTime"})->text(), "30min");
    EXPECT_EQ(Part<engine::Text>(conflict, {"Card", "CloudSection", "QuestProgress"})->text(), "Quest 2");
    EXPECT_TRUE(
        Part<engine::Image>(conflict, {"Card", "LocalSection", "RecommendedPlate"})->sceneObject().activeSelf());
    EXPECT_FALSE(
        Part<engine::Image>(conflict, {"Card", "CloudSection", "RecommendedPlate"})->sceneObject().activeSelf());
    // Both picks are pressed in one show, since the conflict pop-up stays open after the first.
    ASSERT_TRUE(Part<engine::Button>(conflict, {"Card", "CloudSection", "PickButton"})->Click());
    ASSERT_TRUE(Part<engine::Button>(conflict, {"Card", "LocalSection", "PickButton"})->Click());

    // The confirmation, with the text the start-up flow gives; its buttons go off at the first press.
    Next([this] {
        prompts->ShowConfirmSelection(
            "Your local data will be overwritten with your cloud data", [this] { answers.push_back("confirmed"); },
            [this] { answers.push_back("declined"); });
    });
    ASSERT_TRUE(Showing<UICloudSaveConfirmSelectionPopUp>());
    auto& confirm = *ui->GetPopup<UICloudSaveConfirmSelectionPopUp>();
    EXPECT_EQ(Part<engine::Text>(confirm, {"Card", "Text"})->text(),
              "Your local data will be overwritten with your cloud data");
    EXPECT_TRUE(Part<engine::Button>(confirm, {"Card", "ConfirmButton"})->Click());
    // Click returns false because confirming has already switched this button off as well, so
    // "declined" must not turn up among the answers.
    EXPECT_FALSE(Part<engine::Button>(confirm, {"Card", "DeclineButton"})->Click());

    // The sign-in conflict.
    Next([this] {
        prompts->ShowSignInConflict([this] { answers.push_back("sign in"); }, [this] { answers.push_back("stay"); });
    });
    ASSERT_TRUE(Showing<UICloudSignInConflict>());
    // Cancel belongs to the second callback, the one that stays with the present account state, so
    // "stay" is the answer expected here.
    EXPECT_TRUE(Part<engine::Button>(*ui->GetPopup<UICloudSignInConflict>(), {"Card", "CancelButton"})->Click());

    // The syncing pop-up: its spinner turns while it is up.
    Next([this] { prompts->ShowSyncing(); });
    ASSERT_TRUE(Showing<UICloudSyncingPopUp>());
    engine::Transform* spinner =
        &Part<engine::Image>(*ui->GetPopup<UICloudSyncingPopUp>(), {"Card", "Spinner"})->transform();
    const float before = spinner->localEulerAngles().z;
    Frames(10);
    // The sign is dropped because the direction of the turn doesn't matter, only that ten frames
    // move it by more than one degree.
    EXPECT_GT(std::abs(spinner->localEulerAngles().z - before), 1.0f);
    prompts->HideAllPopups();
    Frames(60);
    EXPECT_FALSE(Showing<UICloudSyncingPopUp>());

    // The exact list also proves what did not run: neither "declined" nor "sign in" is in it, and
    // no answer came twice.
    EXPECT_EQ(answers, (std::vector<std::string>{"cloud", "local", "confirmed", "stay"}));
    // A template that can't be found may only leave a warning in the log, so any warning that
    // mentions one fails the test.
    for (const std::string& line : Logged(engine::LogType::Warning))
        EXPECT_EQ(line.find("template"), std::string::npos) << line;
}

}  // namespace
}  // namespace vexa
