/*
 * Builds a small world in which quest processors can run against real cameras, crates, a player
 * and saved records. SetUp writes the loot files, loads the camera rig and wires level and player
 * into the services the base fixture holds. A test then calls LoadChain, which publishes the quest
 * database, and Run, which starts a scene; Make needs a loaded chain, since it looks quests up
 * there. Processors work on the record kept by Save, and camera reveals land in a list that tests
 * read back.
 */
#include "tests/game/progression/quests/WorldQuestFixture.h"

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "framework/save/Save.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/progression/quests/QuestProcessorFactory.h"

namespace vexa::test {

void WorldQuestFixture::SetUp() {
    BreakableFixture::SetUp();
    Write("templates/QuestPickup.json", R"({"objects": [{"id": 1, "name": "Pickup", "layer": 9, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}},
        {"type": "LootObject", "fields": {"_collider": {"object": 1, "component": "SphereCollider"}}}]}]})");
    Write("assets/QuestLoot.json",
          R"({"type": "LootDatabase", "fields": {"_baseLootTemplate": {"template": "templates/QuestPickup.json"}}})");
    // Both virtual cameras point at the same brain, and the player camera starts with priority 10
    // against 0 for the POI camera. References name an object id and a component type, so the ids
    // here must stay in step.
    auto op = LoadScene("Rig", R"({"objects": [
        {"id": 20, "name": "Main Camera", "components": [{"type": "Camera"},
            {"type": "CameraBrain", "fields": {"blendStyle": "Linear", "blendTime": 0.1}}]},
        {"id": 21, "name": "Player Camera", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 10}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 20, "component": "CameraBrain"},
                                                       "_cam": {"object": 21, "component": "VirtualCamera"}}}]},
        {"id": 22, "name": "POI Camera", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 0}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 20, "component": "CameraBrain"},
                                                       "_cam": {"object": 22, "component": "VirtualCamera"}}}]},
        {"id": 23, "name": "Cameras", "components": [{"type": "CameraManager", "fields": {
            "_mainCam": {"object": 20, "component": "Camera"},
            "_playerCameraEntity": {"object": 21, "component": "VirtualCameraEntity"},
            "_poiCamerasEntities": [{"object": 22, "component": "VirtualCameraEntity"}]}}]}]})");
    // A fatal assertion in SetUp also makes GoogleTest skip the test body, so no test runs with a
    // null camera manager.
    ASSERT_FALSE(op->failed()) << op->error();
    cameras = engine::FindObjectOfType<CameraManager>();
    ASSERT_NE(cameras, nullptr);
    level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    level->cameras = engine::Ref<CameraManager>(cameras);
    services->level = level;
    engine::SceneObject* playerObject = engine::SceneObject::Create("Player");
    // The player has to outlive scene loads, because the level keeps a reference to this one
    // object.
    engine::SceneObject::DontDestroyOnLoad(playerObject);
    playerObject->AddComponent<engine::SphereCollider>();
    level->player = engine::Ref<Player>(playerObject->AddComponent<Player>());
    // Only the start of a reveal is recorded, so one reveal adds one entry however many states it
    // passes through.
    _reveals = cameras->RevealStateChanged.Subscribe([this](CameraRevealState state, engine::Transform* target) {
        if (state == CameraRevealState::Started) revealed.push_back(target);
    });
    // The level opens on the player; the quests' reveals come after.
    cameras->Init(playerObject->transform());
    // Settle first, then clear: an opening reveal that started during these frames would otherwise
    // count as a quest's.
    SettleCamera();
    revealed.clear();
}

void WorldQuestFixture::LoadChain(const std::string& quests) {
    // A new path each time: the asset cache keeps what it loaded under a path.
    const std::string path = "assets/worldquests" + std::to_string(_chains++) + ".json";
    Write(path, R"({"type": "QuestsDatabase", "fields": {"_quests": [)" + quests + "]}}");
    // The counter has already moved on, so the first call pairs worldquests0 with worldresources1.
    const std::string resourcesPath = "assets/worldresources" + std::to_string(_chains) + ".json";
    Write(resourcesPath, R"({"type": "GameResources", "fields": {"_questsDatabase": {"asset": ")" + path +
                             R"("}, "_lootDatabase": {"asset": "assets/QuestLoot.json"}}})");
    auto loaded = engine::Assets::Load<GameResources>(resourcesPath);
    // On failure this leaves only LoadChain, and the resources of an earlier call stay in place.
    ASSERT_TRUE(loaded) << loaded.error().message;
    resources = *loaded;
    services->resources = resources;
}

std::vector<BreakableObject*> WorldQuestFixture::Run(const std::string& sceneText) {
    auto crates = StartRun(sceneText);
    // The wallet is bound before the first frame, so whatever runs in that frame finds the stored
    // amounts.
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    Frames(1);
    return crates;
}

QuestSave& WorldQuestFixture::Record() {
    return *Save::Instance().GetData<QuestSave>();
}

std::unique_ptr<QuestProcessor> WorldQuestFixture::Make(const std::string& id) {
    const QuestsDatabase* chain = resources != nullptr ? resources->QuestsDatabase() : nullptr;
    const Quest* quest = chain != nullptr ? chain->GetQuest(id) : nullptr;
    // ASSERT macros need a void function, so a missing chain or unknown id is reported here and
    // returned as null, which the caller must expect.
    EXPECT_NE(quest, nullptr) << id;
    if (quest == nullptr) return nullptr;
    auto processor = QuestProcessorFactory::CreateQuestProcessor(*quest, Record(), level->Player());
    EXPECT_NE(processor, nullptr) << id;
    return processor;
}

void WorldQuestFixture::Hit(BreakableObject& crate, int damage) {
    crate.TakeDamage(AttackInfo(damage, attacker));
}

void WorldQuestFixture::SettleCamera() {
    // These two frames run unconditionally, giving a reveal requested just before the call time to
    // begin before the loop first asks.
    Frames(2);
    for (int i = 0; i < 600 && cameras->IsRevealing(); ++i)
        Frames(1);
}

namespace {
// Depth first, parent before children: the first match in that order wins when names repeat.
engine::SceneObject* FindUnder(engine::Transform& at, const std::string& name) {
    if (at.sceneObject().name() == name) return &at.sceneObject();
    for (engine::Transform* child : at.children())
        if (engine::SceneObject* found = FindUnder(*child, name)) return found;
    return nullptr;
}
}  // namespace

engine::SceneObject* WorldQuestFixture::Named(const std::string& name) {
    engine::SceneObject* found = nullptr;
    engine::ForEachLoadedRoot([&](engine::SceneObject& root) {
        found = FindUnder(root.transform(), name);
        // Returning false ends the walk at the first match; going on would overwrite it with the
        // next root's result.
        return found == nullptr;
    });
    return found;
}

}  // namespace vexa::test
