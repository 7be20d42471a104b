/*
 * Builds a playable hunt out of the real content and takes it down again. SetUp works in layers,
 * where later ones rest on earlier ones: preferences and static state, content and services,
 * wallet, hunt scene, and last the player with the listeners. The helpers then go through the hunt
 * manager to its active level, from there to the camps and on to their units. Much of the state is
 * static and shared between tests, so it is reset both before and after a test.
 */
#include "tests/game/flow/hunt/HuntFixture.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/camps/Camp.h"
#include "game/actors/player/PlayerDeathHandoff.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/HuntState.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/services/The.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/hunt/CampsManager.h"
#include "game/progression/hunt/HuntLevel.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// Matches whole words: "leave:stay" is not counted under "leave".
int RecordingHuntScreens::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

namespace {

// The shipped game scene's hunt manager and navigation, standing alone at the root of a scene of their own.
std::string ShippedHuntScene() {
    auto game = engine::ReadContentJson("scenes/__GameManager.json");
    EXPECT_TRUE(game) << game.error().message;
    // ASSERT cannot be used in a function that returns a value, so the failure is noted by EXPECT
    // and an empty document goes back.
    if (!game) return "{}";
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    // Takes a copy of each object, so dropping the parent below leaves the loaded document
    // unchanged.
    for (nlohmann::json o : (*game)["objects"]) {
        if (o["name"] != "HuntManager" && o["name"] != "Navigation") continue;
        // The parent is not carried over into the new scene, so a reference to it would point at
        // nothing there.
        o.erase("parent");
        scene["objects"].push_back(o);
    }
    EXPECT_EQ(scene["objects"].size(), 2u) << "the game scene has no HuntManager or Navigation";
    return scene.dump();
}

}  // namespace

// The order matters: the store is opened before the save is reset, the content is copied before
// anything is loaded from it, and the services are registered before the scene and the player that
// use them.
void HuntFixture::SetUp() {
    ContentFixture::SetUp();
    auto memory = std::make_unique<engine::MemoryPreferenceStore>();
    // Preferences takes ownership in the next step; this plain pointer is kept so tests can count
    // the writes, and must not be deleted here.
    store = memory.get();
    ASSERT_TRUE(static_cast<bool>(engine::Preferences::Open(std::move(memory))));
    Save::ResetSave();
    HuntState::ResetForTests();
    HuntManager::ResetForTests();
    PlayerDeathHandoff::ResetForTests();
    // Works on a copy under the test's own root, so a test can add templates of its own without
    // touching the source tree.
    std::filesystem::copy(std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    auto resources = engine::Assets::Load<GameResources>("assets/GameResources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    _services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
    _services->resources = *resources;
    _services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
    _level = engine::SceneObject::Create("Level")->AddComponent<HuntTestLevel>();
    _services->level = _level;
    // The level is registered while its player and hunt manager are still unset. Its getters read
    // the fields at the time of the call, so filling them in further down is enough.
    The::Init(_services);
    engine::SceneObject::Create("Registry")->AddComponent<WorldObjectRegistry>();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    // Has to follow Init, which gives the wallet its save data. 30 pays for six meat hunts at 5.
    Currencies::SetCurrency(CurrencyType::Energy, 30);

    // Set before the scene loads, because that scene brings the navigation object with it.
    engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
    auto op = LoadScene("Hunts", ShippedHuntScene());
    ASSERT_FALSE(op->failed()) << op->error();
    hunts = engine::FindObjectOfType<HuntManager>();
    ASSERT_NE(hunts, nullptr);
    _level->hunts = hunts;

    auto playerTemplate = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(playerTemplate) << playerTemplate.error().message;
    engine::SceneObject* made = engine::Instantiate(**playerTemplate);
    made->transform().SetPosition(kBaseSpawn);
    player = made->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    // The level learns of the player before Init and Revive run, so code they reach can already
    // find him through the services.
    _level->player = engine::Ref<Player>(player);
    player->Init();
    player->Revive();
    // The level's part of a restore: home on true, then revived.
    PlayerDeathHandoff::RestorePlayerToBase.Add(this, [this](bool home) {
        restores.push_back(home);
        if (home) player->Teleport(kBaseSpawn, engine::Vector3(0.0f, 0.0f, 1.0f), false);
        player->Revive();
    });
    HuntManager::SetScreens(&screens);
    Tick();
}

// The listener goes first because it captures the fixture; the base, set up first, is taken down
// last.
void HuntFixture::TearDown() {
    PlayerDeathHandoff::RestorePlayerToBase.Remove(this);
    HuntManager::ResetForTests();
    HuntState::ResetForTests();
    Save::ResetSave();
    ContentFixture::TearDown();
}

// Waits for at most 120 frames. A refused entry is not loading either, so the check for a level at
// the end is what tells a finished entry from one that never began.
void HuntFixture::EnterAndLoad(HuntType type) {
    hunts->EnterHunt(type);
    ASSERT_TRUE(PollUntil(
        "the hunt level is set up", [this] { return !hunts->IsLoading(); }, Poll::Frames(120)));
    ASSERT_NE(hunts->GetActiveHuntLevel(), nullptr);
}

void HuntFixture::Kill(Target& target) {
    // The hit is sized from the health left, with a margin: a target at 50 takes 1050.
    target.TakeDamage(AttackInfo(target.CurrentHealth() + 1000, nullptr));
}

// Returns a separate list, so a test can kill the camps in it while the manager's own list
// shrinks. Without a running level the list is empty, and references to destroyed camps are
// skipped.
std::vector<Target*> HuntFixture::Camps() const {
    std::vector<Target*> out;
    const HuntLevel* level = hunts->GetActiveHuntLevel();
    if (level == nullptr || level->CampsManager() == nullptr) return out;
    for (const engine::Ref<Camp>& camp : level->CampsManager()->ActiveCamps())
        if (Camp* c = camp.Get()) out.push_back(c);
    return out;
}

// Units are reached through the standing camps, so those of a fallen camp are no longer found.
// Take this list before killing any camp.
std::vector<Target*> HuntFixture::Units() const {
    std::vector<Target*> out;
    const HuntLevel* level = hunts->GetActiveHuntLevel();
    if (level == nullptr || level->CampsManager() == nullptr) return out;
    for (const engine::Ref<Camp>& camp : level->CampsManager()->ActiveCamps())
        if (const Camp* c = camp.Get())
            for (const engine::Ref<AIAgent>& agent : c->Agents())
                if (AIAgent* a = agent.Get()) out.push_back(a);
    return out;
}

int HuntFixture::Energy() const {
    return Currencies::Get(CurrencyType::Energy);
}

}  // namespace vexa::test
