/*
 * Builds the game's interface on top of the HUD fixture's base, with quest, icon and skin
 * databases written as small JSON assets. SetUp writes those files, loads them into the services
 * through UseSkins, and only then starts the scene and the interface that the panels live in. The
 * remaining helpers change the save directly or look into the open panel, so a test can prepare a
 * state, call OpenInfo and check what is shown.
 */
#include "tests/game/ui/info/InfoFixture.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/HuntState.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/ui/info/UIInfoPanel.h"

namespace vexa::test {

std::string InfoFixture::Skins() {
    return R"({"type": "SkinsDatabase", "fields": {
        "_defaultSkin": [{"_skinName": "Evo1", "_skinIcon": "evo1", "_mesh": "mesh_evo1"}, {"_skinName": "Evo2", "_skinIcon": "evo2", "_mesh": "mesh_evo2"},
                         {"_skinName": "Evo3", "_skinIcon": "evo3", "_mesh": "mesh_evo3"}],
        "_skins": [
            {"_skinType": 1, "_skinName": "Toxic", "_skinIcon": "skin_toxic", "_mesh": "mesh_toxic"},
            {"_skinType": 2, "_skinName": "Robot", "_skinIcon": "skin_robot", "_mesh": "mesh_robot", "_obtainingWay": 1},
            {"_skinType": 3, "_skinName": "Lava", "_skinIcon": "skin_lava", "_mesh": "mesh_lava", "_unlockedByDefault": true},
            {"_skinType": 4, "_skinName": "Hunter", "_skinIcon": "skin_hunter", "_mesh": "mesh_hunter"}]}})";
}

// The order matters: the resources written by UseSkins name the quest and icon files, so those are
// written first, and the interface comes last.
void InfoFixture::SetUp() {
    HudFixture::SetUp();
    Write("assets/info-quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
        {"$type": "Quest", "_id": "q0"}, {"$type": "Quest", "_id": "q1"}, {"$type": "Quest", "_id": "q2"}]}})");
    Write("assets/info-icons.json", R"({"type": "PlayerStatsIconDatabase", "fields": {
        "_evolutionIcons": ["evo_1", "evo_2", "evo_3"], "_breakPowerIcons": ["break_1", "break_2", "break_3"]}})");
    UseSkins(Skins());
    StartScene("");
    game = MakeGameInterface(true);
    ASSERT_NE(game, nullptr);
    // The floating text manager sits on the interface's own object, so it can be handed to the
    // services only once that exists.
    services->floatingUi = game->sceneObject().GetComponent<FloatingUITextManager>();
}

// These three hold state outside the fixture object, which would otherwise reach the next test.
void InfoFixture::TearDown() {
    HuntState::ResetForTests();
    GameUtils::ResetForTests();
    Remote::ResetForTests();
    HudFixture::TearDown();
}

// The counter gives each call new file names, info-skins-1.json and then info-skins-2.json, so a
// test can call this again after SetUp and really get its new skins.
void InfoFixture::UseSkins(const std::string& skins) {
    // A path of its own each time: loaded assets are kept by path.
    const std::string n = std::to_string(++_resources);
    Write("assets/info-skins-" + n + ".json", skins);
    Write("assets/info-resources-" + n + ".json", R"({"type": "GameResources", "fields": {
        "_lootDatabase": {"asset": "assets/loot.json"},
        "_playerStatsIconsDatabase": {"asset": "assets/info-icons.json"},
        "_skinsDatabase": {"asset": "assets/info-skins-)" +
                                                      n + R"(.json"},
        "_questsDatabase": {"asset": "assets/info-quests.json"}}})");
    auto resources = engine::Assets::Load<GameResources>("assets/info-resources-" + n + ".json");
    ASSERT_TRUE(resources) << resources.error().message;
    services->resources = *resources;
}

// May return null after a recorded failure, since EXPECT does not stop the test. The 30 frames let
// the panel settle before it is looked at.
UIInfoPanel* InfoFixture::OpenInfo() {
    auto* panel = game->ShowPanel<UIInfoPanel>(true, true, {}, true);
    EXPECT_NE(panel, nullptr);
    Frames(30);
    return panel;
}

void InfoFixture::ClaimQuest(const char* id) {
    Save::Instance().GetData<QuestSave>()->ClaimQuest(id);
}

// Raises by a number of levels and not to a level; 0 or less changes nothing.
void InfoFixture::RaiseBuilding(BuildingType type, int levels) {
    for (int i = 0; i < levels; ++i)
        Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetBuildingSave(type).IncrementLevel();
}

// ADD_FAILURE records the failure and goes on, so the caller still gets null and must not use it
// unchecked.
engine::SceneObject* InfoFixture::Part(engine::Component& root, const std::string& name) {
    engine::SceneObject* found = Descendant(root.transform(), name);
    if (found == nullptr) ADD_FAILURE() << "no part " << name;
    return found;
}

// rfind with position 0 can match only at the start, which makes it a prefix test: a name with
// something added after "UIFloatingText" still counts. The same text shown twice counts as 2.
int InfoFixture::FloatingTexts(const std::string& text) const {
    int count = 0;
    // The game's floating text is a plain text made from its template, named after it.
    for (const engine::Text* shown : engine::FindObjectsOfType<engine::Text>())
        if (shown->text() == text && shown->sceneObject().name().rfind("UIFloatingText", 0) == 0) ++count;
    return count;
}

}  // namespace vexa::test
