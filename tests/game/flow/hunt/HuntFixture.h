// The game's own hunts on the game's own content: its resources, the hunt manager as the game scene authors it (its
// levels and hunt infos), the real player, the navigation graphs over the base and the hunt fields, a memory store
// and the energy in a fresh wallet. The interface's side is a recorder of what the hunt asked of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/progression/hunt/IHuntScreens.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

// Notes each request as a word ("entrance", "entered", "progress:stay", "leave:stay" or "leave:final", "death",
// "exited").
class RecordingHuntScreens : public IHuntScreens {
public:
    std::vector<std::string> calls;
    std::map<CurrencyType, int> lastLoot;
    bool lastCompleted = false;

    void ShowEntrancePopover(HuntType, engine::Vector3) override { calls.push_back("entrance"); }
    void HideEntrancePopover() override { calls.push_back("hide"); }
    void OnEnteredHunt(HuntObjectiveTracker&) override { calls.push_back("entered"); }
    void ShowLeaveHuntProgress(float, const std::map<CurrencyType, int>& loot, bool completed, bool stay) override {
        lastLoot = loot;
        lastCompleted = completed;
        calls.push_back(stay ? "progress:stay" : "progress:final");
    }
    void ShowLeaveScreen(const std::map<CurrencyType, int>& loot, bool completed, bool stay) override {
        lastLoot = loot;
        lastCompleted = completed;
        calls.push_back(stay ? "leave:stay" : "leave:final");
    }
    void ShowDeathPopup() override { calls.push_back("death"); }
    void OnExitedHunt() override { calls.push_back("exited"); }
    int Count(const std::string& call) const;
};

// The level as the hunt sees it: the player, the hunt manager and, where a test loads one, the base; everything else
// absent.
class HuntTestLevel : public engine::Component, public ILevelServices {
public:
    engine::Ref<vexa::Player> player;
    engine::Ref<vexa::HuntManager> hunts;
    engine::Ref<vexa::VexaBaseScene> base;

    VexaLevel* Level() const override { return nullptr; }
    vexa::Player* Player() const override { return player.Get(); }
    vexa::CameraManager* CameraManager() const override { return nullptr; }
    vexa::QuestManager* QuestManager() const override { return nullptr; }
    vexa::VexaBaseScene* VexaBaseScene() const override { return base.Get(); }
    vexa::RaidScene* RaidScene() const override { return nullptr; }
    vexa::HuntManager* HuntManager() const override { return hunts.Get(); }
};

class HuntFixture : public ContentFixture {
protected:
    static constexpr engine::Vector3 kBaseSpawn{0.0f, 0.0f, -6.0f};

    void SetUp() override;
    void TearDown() override;

    // Enters the hunt and runs the frames of its fade and wait; the level is set up at the end.
    void EnterAndLoad(HuntType type);
    // One hit that takes all the target's health.
    static void Kill(Target& target);
    // The running hunt's camps and their units.
    std::vector<Target*> Camps() const;
    std::vector<Target*> Units() const;
    int Energy() const;

    HuntManager* hunts = nullptr;
    Player* player = nullptr;
    RecordingHuntScreens screens;
    engine::MemoryPreferenceStore* store = nullptr;
    // What the level's RestorePlayerToBase was asked (it moves home on true).
    std::vector<bool> restores;

private:
    TestServices* _services = nullptr;
    HuntTestLevel* _level = nullptr;
};

}  // namespace vexa::test
