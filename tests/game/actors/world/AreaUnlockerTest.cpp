/*
 * Drives area unlockers by calling their trigger handler directly and then looks at which save
 * recorded the Hub. Three scenes are loaded: two become the level's base and raid, and the third
 * is left out of the level. Each scene root is initialised with its own save, so the save that
 * changes tells which root the unlocker went through. All rows of the case table share the same
 * scenes and saves, which is why the Hub is removed from the base and raid saves before each call.
 */
#include "game/actors/world/AreaUnlocker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/player/Player.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/save/RaidSave.h"
#include "game/core/save/VexaBaseSave.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/level/TestLevel.h"

namespace vexa::test {
namespace {

// A scene root of the given kind whose one area (Hub) has an unlocker.
std::string SceneText(const char* rootType) {
    return std::string(R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": ")") +
           rootType + R"(", "fields": {"_areaManager": {"object": 2, "component": "AreaManager"}}}]},
        {"id": 2, "name": "Areas", "parent": 1, "components": [{"type": "AreaManager", "fields": {
            "_areaMap": {"Hub": {"object": 3, "component": "Area"}}}}]},
        {"id": 3, "name": "Hub", "parent": 2, "components": [{"type": "Area", "fields": {"_name": "HUB"}}]},
        {"id": 4, "name": "Unlocker", "parent": 3, "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true}},
            {"type": "AreaUnlocker", "fields": {"_area": {"object": 3, "component": "Area"}}}]}
    ]})";
}

class AreaUnlockerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        ConfigServices& services = StartGameServices();
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        services.level = level;
        level->base = engine::Ref<VexaBaseScene>(LoadRoot<VexaBaseScene>("__VexaBase", "VexaBaseScene"));
        level->raid = engine::Ref<RaidScene>(LoadRoot<RaidScene>("__Raid_01", "RaidScene"));
        // A scene that is neither the base nor a raid, with a base root of its own that must never be asked.
        stray = LoadRoot<VexaBaseScene>("Elsewhere", "VexaBaseScene");
        level->base->Init(baseSave);
        level->raid->Init(raidSave);
        stray->Init(straySave);
    }

    // T and rootType have to name the same component, since the scene is built from the text and
    // then searched by the type. The unlocker is stored under the scene name only when a root with
    // T was found; otherwise the test gets a failure and the caller gets null.
    template <class T>
    T* LoadRoot(const std::string& sceneName, const char* rootType) {
        auto op = LoadScene(sceneName, SceneText(rootType));
        EXPECT_FALSE(op->failed()) << op->error();
        for (engine::SceneObject* root : op->scene()->GetRootObjects()) {
            if (T* t = root->GetComponent<T>()) {
                unlockers[sceneName] = root->GetComponentInChildren<AreaUnlocker>();
                return t;
            }
        }
        ADD_FAILURE() << "no root in " << sceneName;
        return nullptr;
    }

    // Layer and Player component are set independently, so a case can have the right layer without
    // a player or a player on the wrong layer. Each call makes a new object.
    engine::Collider& Visitor(int layer, bool isPlayer) {
        engine::SceneObject* o = engine::SceneObject::Create(isPlayer ? "Player" : "Raptor");
        o->SetLayer(layer);
        auto* collider = o->AddComponent<engine::SphereCollider>();
        if (isPlayer) o->AddComponent<Player>();
        return *collider;
    }

    TestLevel* level = nullptr;
    VexaBaseScene* stray = nullptr;
    VexaBaseSave baseSave;
    RaidSave raidSave;
    VexaBaseSave straySave;
    std::map<std::string, AreaUnlocker*> unlockers;
};

TEST_F(AreaUnlockerTest, OnlyThePlayerOnItsLayerUnlocksThroughItsOwnScenesRoot) {
    struct Case {
        const char* scene;
        int layer;
        bool isPlayer;
        bool baseUnlocked;
        bool raidUnlocked;
    } cases[] = {
        {"__VexaBase", 6, true, true, false},   {"__Raid_01", 6, true, false, true},
        {"__VexaBase", 0, true, false, false},   // the player's object on another layer
        {"__VexaBase", 6, false, false, false},  // an enemy on the player's layer
        {"Elsewhere", 6, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " layer " + std::to_string(c.layer) + (c.isPlayer ? " player" : ""));
        // Without this the first row's unlock would still be in baseSave at the third row, which
        // expects the base to stay locked. The stray save is not cleared, because it must stay
        // locked through all rows.
        baseSave.DebugRemoveUnlockedArea(AreaType::Hub);
        raidSave.DebugRemoveUnlockedArea(AreaType::Hub);
        unlockers.at(c.scene)->OnTriggerEnter(Visitor(c.layer, c.isPlayer));
        EXPECT_EQ(!baseSave.IsAreaLocked(AreaType::Hub), c.baseUnlocked);
        EXPECT_EQ(!raidSave.IsAreaLocked(AreaType::Hub), c.raidUnlocked);
        EXPECT_TRUE(straySave.IsAreaLocked(AreaType::Hub));
    }
    EXPECT_EQ(unlockers.at("__VexaBase")->ObjectOwner(), ObjectOwner::Base);
    // This scene's root is a VexaBaseScene too, yet the owner is Invalid: having a base root is
    // not enough, the scene must be one the level knows.
    EXPECT_EQ(unlockers.at("Elsewhere")->ObjectOwner(), ObjectOwner::Invalid);
}

}  // namespace
}  // namespace vexa::test
