/*
 * Checks where the player starts a level, and two providers of points in the world. A scene built
 * from JSON text holds spawn points gated by quest ids; the provider weighs the claimed quests in
 * the save by their order in the quest database and falls back to a default point. Quests,
 * resources, services and scene are set up in that order, each resting on the one before. The
 * location test needs none of this.
 */
#include "game/core/level/PlayerSpawnPointProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/QuestSave.h"
#include "game/core/world/RandomLocationProvider.h"
#include "game/core/world/SpawnLocationProvider.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Points gated by q3, q7, q0 (the chain's first), q7 again and a quest not in the chain; the default is "Gate".
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Spawns", "components": [{"type": "PlayerSpawnPointProvider", "fields": {
        "_spawnPoints": [{"object": 2, "component": "PlayerSpawnPoint"}, {"object": 3, "component": "PlayerSpawnPoint"},
                         {"object": 4, "component": "PlayerSpawnPoint"}, {"object": 5, "component": "PlayerSpawnPoint"},
                         {"object": 6, "component": "PlayerSpawnPoint"}],
        "_defaultSpawnPoint": {"object": 7}}}]},
    {"id": 2, "name": "Camp", "parent": 1, "components": [{"type": "PlayerSpawnPoint", "fields": {"_questId": "q3"}}]},
    {"id": 3, "name": "Ridge", "parent": 1, "components": [{"type": "PlayerSpawnPoint", "fields": {"_questId": "q7"}}]},
    {"id": 4, "name": "Shore", "parent": 1, "components": [{"type": "PlayerSpawnPoint", "fields": {"_questId": "q0"}}]},
    {"id": 5, "name": "Ridge2", "parent": 1, "components": [{"type": "PlayerSpawnPoint", "fields": {"_questId": "q7"}}]},
    {"id": 6, "name": "Lost", "parent": 1, "components": [{"type": "PlayerSpawnPoint", "fields": {"_questId": "gone"}}]},
    {"id": 7, "name": "Gate", "parent": 1}
]})";

class PlayerSpawnPointProviderTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Save::ResetSave();
        std::string quests;
        // Eight quests, q0 to q7; their order in this list is the chain order the cases rely on.
        for (int i = 0; i < 8; ++i)
            quests += std::string(i > 0 ? ", " : "") + R"({"$type": "Quest", "_id": "q)" + std::to_string(i) + R"("})";
        // Written before the resources are loaded, since they refer to it by path.
        Write("assets/quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [)" + quests + "]}}");
        auto* resources = LoadAsset<GameResources>(
            "assets/resources.json",
            R"({"type": "GameResources", "fields": {"_questsDatabase": {"asset": "assets/quests.json"}}})");
        ASSERT_NE(resources, nullptr);
        StartGameServices(resources);
        auto op = LoadScene("Base", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // The other objects are children of Spawns, so the first root is the one with the
        // provider.
        provider = op->scene()->GetRootObjects()[0]->GetComponent<PlayerSpawnPointProvider>();
    }

    PlayerSpawnPointProvider* provider = nullptr;
};

// Position in the chain decides, not the order of claiming: q7 then q3 still gives Ridge, since q7
// stands later. q1 is in the chain but gates no point, so Gate is used.
TEST_F(PlayerSpawnPointProviderTest, TheClaimedQuestLatestInTheChainPicksTheSpawnPoint) {
    struct Case {
        std::vector<std::string> claimed;
        const char* spawn;
    };
    const Case cases[] = {
        {{}, "Gate"},
        {{"q3"}, "Camp"},
        {{"q3", "q7"}, "Ridge"},  // the first listed of the two q7 points
        {{"q7", "q3"}, "Ridge"},
        {{"q0"}, "Gate"},  // the chain's first quest never wins
        {{"gone", "q0"}, "Gate"},
        {{"q1"}, "Gate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawn);
        // Claims of the case before are dropped while the provider stays the same, so it has to
        // read the save at each call. The record is fetched after the reset for the same reason.
        Save::ResetSave();
        QuestSave* save = Save::Instance().GetData<QuestSave>();
        ASSERT_NE(save, nullptr);
        for (const std::string& id : c.claimed)
            save->ClaimQuest(id);
        ASSERT_NE(provider->GetSpawnPoint(), nullptr);
        EXPECT_EQ(provider->GetSpawnPoint()->sceneObject().name(), c.spawn);
    }
}

TEST(LocationProviderTest, ARandomPointLiesInTheRingOnTheGroundAndASpawnOneStaysPut) {
    const engine::Vector3 start(10, 2, -4);
    RandomLocationProvider random(start, 1.0f, 2.0f);
    bool differs = false;
    engine::Vector3 first = random.GetPointOfInterest();
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 p = random.GetPointOfInterest();
        const engine::Vector3 d = p - start;
        EXPECT_EQ(d.y, 0.0f);
        // Distance is taken in the ground plane; the margin of 1e-4 covers rounding when the start
        // is subtracted again.
        const float r = glm::length(engine::Vector2(d.x, d.z));
        EXPECT_GE(r, 1.0f - 1e-4f);
        EXPECT_LE(r, 2.0f + 1e-4f);
        // A provider that returned one fixed point in the ring would pass the checks above; this
        // asks for at least one different point.
        differs = differs || p != first;
    }
    EXPECT_TRUE(differs);
    SpawnLocationProvider spawn(start);
    EXPECT_EQ(spawn.GetPointOfInterest(), start);
}

}  // namespace
}  // namespace vexa::test
