// A minion shows exactly one attachment set (the one of its level, or the best below it) and the evolution look of
// its level, on its living body as it levels up and on an interface preview of its type from the saved level.
#include "game/actors/minions/MinionAttachment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/minions/MinionAttachmentsComponent.h"
#include "game/actors/minions/MinionEvolverComponent.h"
#include "game/actors/minions/VirtualMinionAttachments.h"
#include "game/actors/minions/VirtualMinionSkinSwitcher.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

void SetMinionLevel(AgentType type, int level) {
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetMinionSave(type).SetLevel(level);
}

// Three sets at levels 0, 2 and 4 (objects Plate0, Plate2, Plate4) and three looks scaled 1, 2 and 3.
constexpr const char* kSets = R"([
    {"level": 0, "gameObjects": [{"object": 2}]}, {"level": 2, "gameObjects": [{"object": 3}]},
    {"level": 4, "gameObjects": [{"object": 4}]}])";
constexpr const char* kLooks =
    R"({"_options": [{"scale": 1}, {"scale": 2}, {"scale": 3}], "_transform": {"object": 5}})";
constexpr const char* kChildren =
    R"(, {"id": 2, "name": "Plate0", "parent": 1}, {"id": 3, "name": "Plate2", "parent": 1},
    {"id": 4, "name": "Plate4", "parent": 1}, {"id": 5, "name": "Body", "parent": 1})";

class MinionLooksTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        Save::ResetSave();
        Write("assets/MinionStats.json", R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 40}}})");
    }

    void TearDown() override {
        Save::ResetSave();
        AgentFixture::TearDown();
    }

    // Which of the three plates are on, as "0", "2", "4" joined.
    static std::string Shown(engine::SceneObject& root) {
        std::string shown;
        for (const char* name : {"Plate0", "Plate2", "Plate4"}) {
            if (root.transform().Find(name)->sceneObject().activeSelf()) shown += std::string(name).substr(5);
        }
        return shown;
    }
    static float Scale(engine::SceneObject& root) { return root.transform().Find("Body")->localScale().x; }

    Minion* MakeMinion() {
        std::string text =
            AgentTemplate("Minion", "Minion",
                          std::string(R"({"type": "MinionAttachmentsComponent", "fields": {"_minionAttachments": )") +
                              kSets + R"(}}, {"type": "MinionEvolverComponent", "fields": {"_visualSwapper": )" +
                              kLooks + R"(, "_evolveVFX": {"object": 6}}},)",
                          R"("_agentType": "VexaMelee",)",
                          std::string(kChildren) + R"(, {"id": 6, "name": "Sparkle", "parent": 1, "active": false})");
        text = Replaced(text, "assets/agents/GruntStats.json", "assets/MinionStats.json");
        return dynamic_cast<Minion*>(MakeFrom("Minion", text));
    }

    engine::SceneObject* MakePreview(bool applyOnEnable = true) {
        const std::string on = applyOnEnable ? "true" : "false";
        Write("templates/Preview.json", std::string(R"({"objects": [{"id": 1, "name": "Preview", "components": [
            {"type": "VirtualMinionAttachments", "fields": {"_agentType": "VexaMelee", "_updateAttachments": )") +
                                            on + R"(, "_minionAttachments": )" + kSets + R"(}},
            {"type": "VirtualMinionSkinSwitcher", "fields": {"_agentType": "VexaMelee", "_setOnEnable": )" +
                                            on + R"(, "_visualSwapper": )" + kLooks + R"(}}]})" + kChildren + "]}");
        auto loaded = engine::Assets::LoadTemplate("templates/Preview.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }
};

TEST_F(MinionLooksTest, ASetIsTheOneOfTheLevelOrTheHighestBelowIt) {
    struct Case {
        std::vector<int> setLevels;
        int minionLevel;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases = {
        {{0, 2, 4}, 4, {false, true, false}},  // k = 3: the level-2 set
        {{0, 2, 4}, 5, {false, false, true}},
        {{0, 2, 4}, 1, {true, false, false}},
        {{2, 4}, 1, {false, false}},  // nothing at or below k = 0
        {{0, 2, 4}, 0, {false, false, false}},
        {{1, 1, 0}, 2, {true, false, false}},  // equal levels: the first in the list
        {{3, 1, 1}, 3, {false, true, false}},  // below: the highest, the first among equals
        {{4, 2, 0}, 9, {true, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<MinionAttachment> sets;
        std::vector<engine::SceneObject*> objects;
        for (int level : c.setLevels) {
            objects.push_back(engine::SceneObject::Create("Piece"));
            sets.push_back(MinionAttachment{level, {engine::Ref<engine::SceneObject>(objects.back())}});
        }
        MinionAttachment::UpdateMinionAttachments(sets, c.minionLevel);
        for (std::size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(objects[i]->activeSelf(), c.shown[i]) << "level " << c.minionLevel << " set " << i;
    }
    // Without sets the objects are left as they are.
    MinionAttachment::UpdateMinionAttachments({}, 3);
}

TEST_F(MinionLooksTest, ALivingMinionShowsItsLevelsSetAndLookAndFollowsItsLevelUps) {
    SetMinionLevel(AgentType::VexaMelee, 2);
    Minion* minion = MakeMinion();
    ASSERT_NE(minion, nullptr);
    engine::SceneObject& root = minion->sceneObject();
    EXPECT_EQ(Shown(root), "0");
    EXPECT_FLOAT_EQ(Scale(root), 2.0f);
    EXPECT_FALSE(root.transform().Find("Sparkle")->sceneObject().activeSelf());
    SetMinionLevel(AgentType::VexaMelee, 3);
    MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    // The previous set goes off as the new one comes on.
    EXPECT_EQ(Shown(root), "2");
    EXPECT_FLOAT_EQ(Scale(root), 3.0f);
    EXPECT_TRUE(root.transform().Find("Sparkle")->sceneObject().activeSelf());
    SetMinionLevel(AgentType::VexaMelee, 6);
    MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    EXPECT_EQ(Shown(root), "4");
    EXPECT_FLOAT_EQ(Scale(root), 3.0f);
}

TEST_F(MinionLooksTest, APreviewShowsTheSavedLevelWhenEnabledAndTheInfoPopUpCanBareIt) {
    SetMinionLevel(AgentType::VexaMelee, 4);
    engine::SceneObject* preview = MakePreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(Shown(*preview), "2");
    EXPECT_FLOAT_EQ(Scale(*preview), 3.0f);
    // What the minion info pop-up does: no attachments, the level-1 look.
    preview->GetComponent<VirtualMinionAttachments>()->DisableAllAttachments();
    preview->GetComponent<VirtualMinionSkinSwitcher>()->SetMinionSkin(1);
    EXPECT_EQ(Shown(*preview), "");
    EXPECT_FLOAT_EQ(Scale(*preview), 1.0f);
    // Enabled again after a level-up, it shows the new saved level.
    SetMinionLevel(AgentType::VexaMelee, 5);
    preview->SetActive(false);
    preview->SetActive(true);
    EXPECT_EQ(Shown(*preview), "4");
}

TEST_F(MinionLooksTest, APreviewOfALockedTypeShowsTheFirstLookEveryTime) {
    // Level 0: a random look would change between two views of the same locked minion.
    for (int view = 0; view < 8; ++view) {
        engine::SceneObject* preview = MakePreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_FLOAT_EQ(Scale(*preview), 1.0f) << view;
        EXPECT_EQ(Shown(*preview), "") << view;
    }
}

TEST_F(MinionLooksTest, APreviewToldNotToApplyOnEnableKeepsItsAuthoredState) {
    SetMinionLevel(AgentType::VexaMelee, 4);
    engine::SceneObject* preview = MakePreview(false);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(Shown(*preview), "024");
    EXPECT_FLOAT_EQ(Scale(*preview), 1.0f);
}

}  // namespace
}  // namespace vexa::test
