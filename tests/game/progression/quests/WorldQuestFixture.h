// Quests about objects placed in the base: the breakable fixture's runs over one preference store, a quest chain
// loaded as the game's database, a generic pickup for quest items, and a camera rig whose reveals report the target
// they show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/quests/QuestProcessor.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa {
class CameraManager;
}  // namespace vexa

namespace vexa::test {

class WorldQuestFixture : public BreakableFixture {
protected:
    void SetUp() override;

    // Quests given as the JSON objects of the list, without the brackets; the chain of the game's resources.
    void LoadChain(const std::string& quests);
    // Saves, then starts the base anew from the text over what was stored, the wallet included.
    std::vector<BreakableObject*> Run(const std::string& sceneText);
    // The chain's quest with that id, built as the chain builds it (with the level's player), on the stored record.
    std::unique_ptr<QuestProcessor> Make(const std::string& id);
    static QuestSave& Record();

    void Hit(BreakableObject& crate, int damage);
    // Frames until no reveal plays (at most ten seconds).
    void SettleCamera();
    static engine::SceneObject* Named(const std::string& name);

    GameResources* resources = nullptr;
    TestLevel* level = nullptr;
    CameraManager* cameras = nullptr;
    std::vector<engine::Transform*> revealed;

private:
    int _chains = 0;
    engine::Subscription _reveals;
};

}  // namespace vexa::test
