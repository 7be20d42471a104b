#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/QuestSave.h"
#include "game/ui/popups/cloudsave/UICloudSaveConfirmSelectionPopUp.h"
#include "game/ui/popups/cloudsave/UICloudSaveDataConflictPopUp.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

CloudRecord General(std::int64_t playTime) {
    auto save = std::make_shared<GeneralSave>();
    save->AddPlayTime(playTime);
    return {"GENERAL_SAVE", engine::TypeRegistry::Find<GeneralSave>(), save};
}

CloudRecord Quests(const std::vector<std::string>& claimed) {
    auto save = std::make_shared<QuestSave>();
    for (const std::string& id : claimed)
        save->ClaimQuest(id);
    return {"QUEST_SAVE", engine::TypeRegistry::Find<QuestSave>(), save};
}

// The conflict pop-up with its two sections as its template lays them out.
class CloudSavePopUpsTest : public test::EngineFixture {
protected:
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
        side.section->SetParts(type, side.playTime, side.quests, side.plate, side.button);
        Reenable(*side.section);
        return side;
    }
    static void Reenable(engine::Component& part) {
        part.sceneObject().SetActive(false);
        part.sceneObject().SetActive(true);
    }
    void SetUp() override {
        EngineFixture::SetUp();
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto payload = std::make_shared<CloudDataConflictPayload>();
        payload->LocalData = {Quests({}), General(c.localTime)};
        payload->CloudData = {General(c.cloudTime), Quests({"q1", "q2"})};
        popup_->Construct(payload, nullptr);
        EXPECT_EQ(local_.plate->sceneObject().activeSelf(), c.localPlate);
        EXPECT_EQ(cloud_.plate->sceneObject().activeSelf(), c.cloudPlate);
        EXPECT_EQ(local_.quests->text(), "Quest 0");
        EXPECT_EQ(cloud_.quests->text(), "Quest 2");
    }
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

    confirm->Click();
    confirm->Click();
    decline->Click();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(declined, 0);

    // Shown again: the buttons work again.
    Reenable(*popup);
    decline->Click();
    EXPECT_EQ(declined, 1);
}

}  // namespace
}  // namespace vexa
