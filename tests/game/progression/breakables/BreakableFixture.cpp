/*
 * Builds the world in which breakables are tested. SetUp loads an interface scene with the
 * attacker, the pools and the damage texts and registers them as services; StartRun then loads a
 * scene text beside it as the level. Calling StartRun again in the same test acts as a restart:
 * the records are saved, the old level is unloaded and the stores are reset before the new level
 * loads. The helpers for records ask Save or AchievementManager afresh on each call, because
 * StartRun resets both.
 */
#include "tests/game/progression/breakables/BreakableFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/UniqueObjectsSave.h"
#include "game/core/services/The.h"
#include "game/core/world/UniqueObjectsManager.h"
#include "game/progression/achievements/AchievementManager.h"
#include "tests/support/UIManagerScene.h"

namespace vexa::test {

void BreakableFixture::SetUp() {
    ContentFixture::SetUp();
    // A minimal template for the damage numbers. The scene loaded below refers to it by path, so
    // it is written first.
    Write("templates/DamageNumber.json",
          R"({"objects": [{"id": 1, "name": "DamageNumber", "components": [{"type": "WorldText"}]}]})");
    const std::string path = "templates/ui/UICantBreakPopover.json";
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << file.rdbuf();
    // A file that could not be opened reads as empty text, so this also catches a missing popover.
    ASSERT_FALSE(text.str().empty()) << path;
    Write(path, text.str());
    auto op = LoadScene("Interface", UIManagerSceneText({.popovers = {path}, .moreObjects = R"(
        {"id": 6, "name": "Attacker", "transform": {"position": [-4, 0, 0]}},
        {"id": 7, "name": "Pools", "components": [{"type": "PoolSystem"}]},
        {"id": 8, "name": "Texts", "components": [{"type": "FloatingWorldTextsManager",
            "fields": {"_poolSystem": {"object": 7}, "_template": {"template": "templates/DamageNumber.json"}}}]},
        {"id": 9, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]})"}));
    ASSERT_FALSE(op->failed()) << op->error();
    ui = engine::FindObjectOfType<vexa::UIManager>();
    auto roots = op->scene()->GetRootObjects();
    // Roots are taken by position: the objects passed as moreObjects start at index 2, so
    // inserting or reordering them shifts this index and the two below.
    attacker = &roots[2]->transform();
    services = engine::SceneObject::Create("GameManager")->AddComponent<BreakableServices>();
    services->pools = roots[3]->GetComponent<vexa::PoolSystem>();
    services->texts = roots[4]->GetComponent<vexa::FloatingWorldTextsManager>();
    services->ui = ui;
    // Comes last, when the pools, texts and interface are all filled in.
    The::Init(services);
}

std::vector<BreakableObject*> BreakableFixture::StartRun(const std::string& sceneText) {
    if (_base != nullptr) {
        // Saving must precede ResetSave, or changes held only in memory would not reach the next
        // run.
        EXPECT_TRUE(Save::Instance().ForceSaveToDisk());
        engine::SceneManager::UnloadSceneAsync(_base);
        Frames(1);
        _base = nullptr;
    }
    Save::ResetSave();
    AchievementManager::Reset();
    // Needs the progress record of the new store, so it follows the reset, and it precedes the
    // load so that the objects of the level find the manager ready.
    UniqueObjectsManager::Instance().Init(*Save::Instance().GetData<GameProgressSave>());
    auto op = LoadScene("__VexaBase", sceneText);
    EXPECT_FALSE(op->failed()) << op->error();
    std::vector<BreakableObject*> out;
    if (op->failed()) return out;
    _base = op->scene();
    // Every root takes a slot, even one without a BreakableObject, so an index here equals the
    // position in the scene text. A failed load returns an empty vector instead.
    for (engine::SceneObject* root : _base->GetRootObjects())
        out.push_back(root->GetComponent<BreakableObject>());
    return out;
}

// The id goes into the references as well, so each crate points at its own collider and save
// component. Extra fields are raw JSON members without a leading comma, and an empty uid leaves
// out SavableUniqueObject. The box is 2 high with its center at 1, so it spans 0 to 2 above the
// object's origin.
std::string BreakableFixture::Crate(int id, const std::string& uid, const std::string& fields, float x) {
    const std::string n = std::to_string(id);
    std::string components =
        R"({"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 2, "z": 2}, "center": {"x": 0, "y": 1, "z": 0}}},
        {"type": "BreakableObject", "fields": {"_collider": {"object": )" +
        n + R"(, "component": "BoxCollider"}, "_objectSave": {"object": )" + n +
        R"(, "component": "BreakableObjectSave"})" + (fields.empty() ? "" : ", " + fields) +
        R"(}}, {"type": "BreakableObjectSave"})";
    if (!uid.empty()) components += R"(, {"type": "SavableUniqueObject", "fields": {"_uid": ")" + uid + R"("}})";
    return R"({"id": )" + n + R"(, "name": "Crate)" + n + R"(", "layer": 13, "transform": {"position": [)" +
           std::to_string(x) + R"(, 0, 0]}, "components": [)" + components + "]}";
}

std::string BreakableFixture::Scene(const std::vector<std::string>& objects) {
    std::string text = R"({"objects": [)";
    for (std::size_t i = 0; i < objects.size(); ++i)
        text += (i > 0 ? ", " : "") + objects[i];
    return text + "]}";
}

void BreakableFixture::SetBreakPower(int level) {
    Save::Instance().GetData<PlayerSave>()->SetBreakPower(level);
}

void BreakableFixture::SetClaimedQuests(int count) {
    QuestSave* quests = Save::Instance().GetData<QuestSave>();
    // Clears what is already claimed first, so the total is exactly the count: 2 leaves quest-0
    // and quest-1, and 0 leaves nothing.
    while (!quests->ClaimedQuests().empty())
        quests->ForceRemoveQuestFromClaimed(quests->ClaimedQuests().front());
    for (int i = 0; i < count; ++i)
        quests->ClaimQuest("quest-" + std::to_string(i));
}

std::string BreakableFixture::Entry(const std::string& uid) {
    const UniqueObjectsSave& record = Save::Instance().GetData<GameProgressSave>()->GetBaseSave().UniqueObjects();
    const auto* data = record.GetData(uid);
    // A missing record gives a plain word that no JSON dump can equal, so tests can compare both
    // outcomes as strings.
    if (data == nullptr) return "none";
    return nlohmann::json(*data).dump();
}

int BreakableFixture::BreakAchievements() {
    return AchievementManager::Instance().GetAchievementStatus(AchievementType::BreakObjects);
}

}  // namespace vexa::test
