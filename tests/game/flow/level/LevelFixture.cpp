/*
 * Builds a small world for level tests: scenes and a player template written as JSON, an in-memory
 * preference store, and a game scene whose graph is scanned from physics colliders. SetUp writes
 * the content, LoadGameScene then creates the level, and RunLoad drives the level's load frame by
 * frame until the LevelReady event has been counted. The remaining helpers read the loaded scenes
 * and the graph, so they are useful only after those steps.
 */
#include "tests/game/flow/level/LevelFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/GridGraph.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// spawn and rock are position arrays already written as JSON text and are pasted in unchanged. The
// ground box is 1 high and centred at -0.5, so its top lies at height 0, where the rock stands.
std::string WorldScene(const char* rootType, const char* spawn, const char* rock, bool ground) {
    // The text starts with a comma because it continues the root's fields. Without it the ground
    // box is still in the scene; only the root's reference to it is left out.
    std::string groundField = ground ? R"(, "_groundCollider": {"object": 4, "component": "BoxCollider"})" : "";
    return std::string(R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": ")") +
           rootType + R"(", "fields": {
            "_spawnPointProvider": {"object": 2, "component": "PlayerSpawnPointProvider"})" +
           groundField + R"(}}]},
        {"id": 2, "name": "Spawns", "parent": 1, "components": [
            {"type": "PlayerSpawnPointProvider", "fields": {"_spawnPoint": {"object": 3, "component": "SpawnPoint"}}}]},
        {"id": 3, "name": "Spawn", "parent": 2, "transform": {"position": )" +
           spawn + R"(, "rotation": [0, 90, 0]}, "components": [{"type": "SpawnPoint"}]},
        {"id": 4, "name": "Ground", "parent": 1, "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 1, "z": 20}}}]},
        {"id": 5, "name": "Rock", "parent": 1, "layer": 8, "transform": {"position": )" +
           rock + R"(}, "components": [{"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 2, "z": 1},
                                                                    "center": {"x": 0, "y": 1, "z": 0}}}]}
    ]})";
}

void LevelFixture::SetUp() {
    ContentFixture::SetUp();
    auto memory = std::make_unique<engine::MemoryPreferenceStore>();
    // Ownership moves to Preferences on the next line, so this plain pointer is taken first and is
    // valid only while that store stays open.
    store = memory.get();
    ASSERT_TRUE(static_cast<bool>(engine::Preferences::Open(std::move(memory))));
    // The reset follows the opening of the memory store, so the test's save starts on that store.
    Save::ResetSave();
    engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
    Remote::Config().raidLoadQuestIds = "raid-a, raid-b, raid-c";
    // The least player that teleports: its movement controller moves it, and its visual (with a spine, which a
    // forced look direction needs) is what turns.
    Write("templates/player/Player.json", R"({"objects": [
        {"id": 1, "name": "Player", "components": [{"type": "PlayerMovementController"}, {"type": "Player", "fields": {
            "_visual": {"object": 2}, "_spineAnimatior": {"object": 2, "component": "SpineAnimator"}}}]},
        {"id": 2, "name": "Visual", "parent": 1, "components": [{"type": "SpineAnimator"}]}]})");
    Write("scenes/__VexaBase.json", WorldScene("VexaBaseScene", "[3, 0, -4]", "[2, 0, 2]", true));
    Write("scenes/__Raid_01.json", WorldScene("RaidScene", "[6, 0, 6]", "[-3, 0, -3]", true));
    // The second raid is the one whose root has no ground collider reference.
    Write("scenes/__Raid_02.json", WorldScene("RaidScene", "[-6, 0, 6]", "[-4, 0, 4]", false));
    levelReady = 0;
    level = nullptr;
    // The count starts at zero and rises with each event, so a test can tell one load from two.
    VexaLevel::LevelReady.Add(this, [this] { ++levelReady; });
    progress = Save::Instance().GetData<GameProgressSave>();
}

void LevelFixture::TearDown() {
    // The handler captures this fixture, which gtest destroys after the test, so it must not stay
    // subscribed.
    VexaLevel::LevelReady.Remove(this);
    Save::ResetSave();
    ContentFixture::TearDown();
}

// moreObjects is pasted inside the objects array, so it must begin with a comma and use ids other
// than 1 to 3. The graph's obstacle mask 256 is bit 8, the layer WorldScene gives its rocks, and
// ground mask 1 is layer 0.
void LevelFixture::LoadGameScene(const std::string& levelFields, const std::string& moreObjects) {
    auto op = LoadScene("Game", R"({"objects": [
        {"id": 1, "name": "Level", "components": [{"type": "VexaLevel", "fields": )" +
                                    levelFields + R"(}]},
        {"id": 2, "name": "Quests", "parent": 1, "components": [{"type": "QuestManager"}]},
        {"id": 3, "name": "Navigation", "components": [{"type": "Pathfinder", "fields": {"graphs": [
            {"name": "World", "width": 20, "depth": 20, "minHeight": -2, "maxHeight": 4, "groundMask": 1, "obstacleMask": 256,
             "collisionDiameter": 0.8}]}}]}
    )" + moreObjects + "]}");
    ASSERT_FALSE(op->failed()) << op->error();
    engine::SceneManager::SetBuildList({"Game", "__VexaBase", "__Raid_01", "__Raid_02"});
    // The level is written first and the quest manager is its child, so root 0 is the level.
    level = op->scene()->GetRootObjects()[0]->GetComponent<VexaLevel>();
    progress = Save::Instance().GetData<GameProgressSave>();
    ASSERT_NE(level, nullptr);
}

void LevelFixture::Claim(const std::string& questId) {
    Save::Instance().GetData<QuestSave>()->ClaimQuest(questId);
}

::testing::AssertionResult LevelFixture::RunLoad(int maxFrames) {
    // The routine runs on the level itself, so it lives only as long as the level does.
    const engine::RoutineHandle load = level->StartRoutine(level->Load(*progress));
    ::testing::AssertionResult ready = PollUntil(
        "the level is ready", [this] { return levelReady != 0; }, Poll::Frames(maxFrames));
    // A load that never started is reported as such, in place of the poll's timeout.
    if (!load) return ::testing::AssertionFailure() << "the load did not start";
    return ready;
}

// Counts instead of answering yes or no, so a scene loaded twice shows up as 2.
int LevelFixture::ScenesNamed(const std::string& name) const {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        n += engine::SceneManager::GetSceneAt(i)->name() == name ? 1 : 0;
    return n;
}

bool LevelFixture::Walkable(float x, float z) const {
    const engine::NearestNode node = engine::Pathfinder::Instance()->GetNearest(engine::Vector3(x, 0.0f, z));
    // The graph is read only when a node was found; a point with no node counts as not walkable.
    return node.found() && node.graph->node(node.node).walkable;
}

}  // namespace vexa::test
