// The banner's view of a destroy-breakable quest reads the break power its breakable needs.
#include <gtest/gtest.h>

#include <utility>

#include "engine/content/Assets.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/quests/QuestProcessor.h"
#include "game/progression/quests/QuestProcessorFactory.h"
#include "game/ui/quests/QuestBannerSubject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class QuestBreakPowerViewTest : public ContentFixture {};

TEST_F(QuestBreakPowerViewTest, ADestroyQuestsViewShowsTheBreakPowerItsBreakableNeeds) {
    // The scene holds one breakable, registered under "BlockerBaseBarrier" and asking for break
    // power 3. It has to be loaded before the processors are made, because the quests name their
    // target only by that id and carry no power of their own.
    auto op = LoadScene("__VexaBase", R"({"objects": [
        {"id": 1, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
        {"id": 2, "name": "Barrier", "components": [{"type": "BoxCollider"}, {"type": "BreakableObject", "fields": {
            "_collider": {"object": 2, "component": "BoxCollider"}, "_questObjectId": "BlockerBaseBarrier",
            "_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 3}]}}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    // The two quests differ in one respect that matters here: the first names the breakable in the
    // scene, the second names "Boat", which no object there answers to.
    Write("assets/chain.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
        {"$type": "DestroyBreakableQuest", "_id": "barrier", "_questObjectId": "BlockerBaseBarrier"},
        {"$type": "DestroyBreakableQuest", "_id": "boat", "_questObjectId": "Boat"}]}})");
    auto chain = engine::Assets::Load<QuestsDatabase>("assets/chain.json");
    ASSERT_TRUE(chain) << chain.error().message;
    QuestSave save;
    // "barrier" reaches the object in the scene and reads 3 from its requirement. "boat" finds
    // nothing, and its view must answer 0 rather than fail.
    for (const auto& [id, power] : {std::pair{"barrier", 3}, std::pair{"boat", 0}}) {
        auto processor = QuestProcessorFactory::CreateQuestProcessor(*(*chain)->GetQuest(id), save, nullptr);
        ASSERT_NE(processor, nullptr) << id;
        EXPECT_EQ(QuestBannerSubject::For(processor.get())->RequiredBreakPower(), power) << id;
    }
}

}  // namespace
}  // namespace vexa::test
