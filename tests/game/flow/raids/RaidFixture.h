// Raid scenes made for a test on the game's own content: the real player, a memory store that tells what reached
// the disk, the wallet, and a raid scene built from a short description of its encounters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/actors/player/Player.h"
#include "game/core/level/RaidScene.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/progression/raids/Encounter.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa {
class VexaUIManager;
}

namespace vexa::test {

// One encounter of a test scene: its stages list how many structures each stage's one objective must destroy
// (0: an objective with nothing under it).
struct EncounterSpec {
    std::string type = "SwampGang";
    std::string suffix = "GANG";
    std::vector<int> stages{2, 1};
    bool failOnPlayerDeath = false;
    int evolutionRequired = 0;
    int gemReward = 7;
    bool revealTargetOnClick = true;
    // Every stage has the squad follow the player while it runs.
    bool bringMinions = false;
};

class RaidFixture : public ContentFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads "__Raid_01" with these encounters under its root and runs its Init with the stored raid record.
    void LoadRaid(const std::vector<EncounterSpec>& encounters);
    // One of the game's own raid scenes ("__Raid_01"), Init run with the stored raid record.
    void LoadShippedRaid(const std::string& name);
    // As a new process would: the store reopened with what reached the disk, the records read again, the raid
    // scene loaded afresh.
    void Restart(const std::vector<EncounterSpec>& encounters);

    Encounter* EncounterOf(EncounterType type) const;
    // The structures of one stage's objective, in scene order.
    std::vector<Target*> StageTargets(Encounter& encounter, int stage) const;
    static void Kill(Target& target);
    int Gems() const;
    // The record texts the last flush left in the store.
    std::string Flushed(const std::string& key) const;

    TestLevel& Level() const { return *_level; }
    // The game's own interface, made from its template and served as the interface manager.
    VexaUIManager* LoadInterface();
    // A part of the loaded interface's HUD, found by name at any depth; null when missing.
    engine::Transform* HudPart(const std::string& name) const;

    engine::MemoryPreferenceStore* store = nullptr;
    RaidScene* raid = nullptr;
    Player* player = nullptr;
    // Where the base's spawn point stands.
    static constexpr engine::Vector3 kBaseSpawn{0.0f, 0.0f, -6.0f};
    // Where the test raid scene's root, its spawn point, stands.
    static constexpr engine::Vector3 kRaidSpawn{0.0f, 0.0f, 25.0f};
    static float Distance(engine::Vector3 a, engine::Vector3 b);

private:
    void OpenStore(engine::PreferenceMap entries);
    void InitLoadedRaid();

    TestLevel* _level = nullptr;
    VexaUIManager* _ui = nullptr;
    TestServices* _services = nullptr;
    std::vector<EncounterSpec> _loaded;
};

}  // namespace vexa::test
