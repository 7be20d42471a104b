// A game scene with the level, its quest manager and a path-finding graph, over a content root holding the player
// template, the base scene and two raid scenes; the store on memory and three raid-opening quests.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/QuestSave.h"
#include "game/flow/level/VexaLevel.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

// A root at the origin with a spawn point at `spawn`, a ground collider (unless `ground` is false) and a rock on the
// graph's obstacle layer at `rock`.
std::string WorldScene(const char* rootType, const char* spawn, const char* rock, bool ground);

class LevelFixture : public ContentFixture {
protected:
    // The level's fields for most tests: the player template and the game scene's quest manager.
    static constexpr const char* kLevelFields =
        R"({"_playerTemplate": {"template": "templates/player/Player.json"}, "_questManager": {"object": 2, "component": "QuestManager"}})";

    void SetUp() override;
    void TearDown() override;

    // Writes the game scene (with `levelFields` as the level's fields) and loads it; the build list then holds
    // the game, the base and the two raids. `moreObjects` (",{...}") join the scene after the level's three.
    void LoadGameScene(const std::string& levelFields, const std::string& moreObjects = "");
    void Claim(const std::string& questId);
    // Starts the level's load on the level itself and runs frames until it ends (at most `maxFrames`).
    ::testing::AssertionResult RunLoad(int maxFrames = 60);
    int ScenesNamed(const std::string& name) const;
    bool Walkable(float x, float z) const;

    VexaLevel* level = nullptr;
    GameProgressSave* progress = nullptr;
    engine::MemoryPreferenceStore* store = nullptr;
    int levelReady = 0;
};

}  // namespace vexa::test
