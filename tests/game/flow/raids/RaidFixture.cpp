/*
 * Builds raid scenes as JSON text, loads them beside a real player and a set of test services, and
 * gives tests short ways to find and destroy what stands in them. SetUp has to run first: it opens
 * the memory store, publishes the services and makes the player, and the loaders then hang the
 * raid on the level those services hold. Both loaders end in InitLoadedRaid, which waits for the
 * scene and starts it from the stored raid record. Restart drops the scene and takes the same path
 * again with just the entries the store kept.
 */
#include "tests/game/flow/raids/RaidFixture.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "framework/utils/Extensions.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/raids/DestroyTargetsObjective.h"
#include "game/progression/raids/EncounterStage.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "tests/game/ui/GameInterfaceContent.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

namespace {

using nlohmann::json;

// Root 1; each encounter takes a block of ids: the encounter, its stage holder, then per stage the stage (authored
// inactive, as the raid scenes author them), its objective and its structures.
std::string RaidSceneText(const std::vector<EncounterSpec>& encounters) {
    json objects = json::array();
    // The root stands where the player arrives.
    objects.push_back({{"id", 1},
                       {"name", "Raid"},
                       {"transform", {{"position", {0, 0, 25}}}},
                       {"components", {{{"type", "RaidScene"}}}}});
    // With the default stages {2, 1} the first encounter takes ids 100 to 108: itself, holder 101,
    // stage 102, objective 103, huts 104 and 105, stage 106, objective 107 and hut 108.
    int id = 100;
    float x = 0.0f;
    for (const EncounterSpec& spec : encounters) {
        const int encounter = id++;
        json requirements = json::array();
        if (spec.evolutionRequired > 0)
            requirements.push_back({{"$type", "PlayerStatRequirement"},
                                    {"_statType", "Evolution"},
                                    {"_requirement", spec.evolutionRequired}});
        // The collider reference names the encounter's own id, so it points at the SphereCollider
        // placed on the same object below.
        json fields = {{"_type", spec.type},
                       {"_encounterNameSuffix", spec.suffix},
                       {"_collider", {{"object", encounter}, {"component", "SphereCollider"}}},
                       {"_requirements", requirements},
                       {"_failOnPlayerDeath", spec.failOnPlayerDeath}};
        // A reward of 0 leaves the field out altogether instead of writing a zero amount.
        if (spec.gemReward > 0)
            fields["_encounterReward"] = {
                {"$type", "CurrencyReward"}, {"_currencyType", "Gem"}, {"_amount", spec.gemReward}};
        objects.push_back({{"id", encounter},
                           {"name", spec.type},
                           {"parent", 1},
                           {"transform", {{"position", {x, 0, 30}}}},
                           {"components",
                            {{{"type", "SphereCollider"}, {"fields", {{"radius", 2.0}, {"isTrigger", true}}}},
                             {{"type", "Encounter"}, {"fields", fields}}}}});
        const int holder = id++;
        objects.push_back({{"id", holder}, {"name", "Stages"}, {"parent", encounter}});
        for (std::size_t s = 0; s < spec.stages.size(); ++s) {
            const int stage = id++;
            objects.push_back(
                {{"id", stage},
                 {"name", "Stage" + std::to_string(s)},
                 {"parent", holder},
                 {"active", false},
                 {"components", {{{"type", "EncounterStage"}, {"fields", {{"_bringMinions", spec.bringMinions}}}}}}});
            const int objective = id++;
            objects.push_back({{"id", objective},
                               {"name", "Objective"},
                               {"parent", stage},
                               {"components",
                                {{{"type", "DestroyTargetsObjective"},
                                  {"fields", {{"_revealTargetOnClick", spec.revealTargetOnClick}}}}}}});
            // The count restarts with each stage, so the stages of one encounter share their
            // spots: in the first encounter the huts stand at x 2, 4, 6 and so on. A fifth hut
            // would reach x 10, level with the next encounter.
            for (int t = 0; t < spec.stages[s]; ++t) {
                const int target = id++;
                objects.push_back(
                    {{"id", target},
                     {"name", "Hut"},
                     {"parent", objective},
                     {"transform", {{"position", {x + 2.0f * static_cast<float>(t + 1), 0, 32}}}},
                     {"components",
                      {{{"type", "BoxCollider"}},
                       {{"type", "EnemyStructure"},
                        {"fields",
                         {{"_maxHealth", 10}, {"_collider", {{"object", target}, {"component", "BoxCollider"}}}}}}}}});
            }
        }
        // Moves on to the next multiple of 100, so blocks cannot overlap: 109 becomes 200, and a
        // block that used up 199 leaves 200, which becomes 300.
        id = (id / 100 + 1) * 100;
        x += 10.0f;
    }
    return json{{"objects", objects}}.dump();
}

}  // namespace

void RaidFixture::OpenStore(engine::PreferenceMap entries) {
    auto memory = std::make_unique<engine::MemoryPreferenceStore>(std::move(entries));
    // Taken before the move, which leaves the local pointer null. The fixture only observes the
    // store, so this pointer has to be renewed with every store that is opened.
    store = memory.get();
    ASSERT_TRUE(static_cast<bool>(engine::Preferences::Open(std::move(memory))));
    // The save is reset once the new store is open, and the wallet is bound to the record fetched
    // after that, so neither goes on with data from the store before.
    Save::ResetSave();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
}

void RaidFixture::SetUp() {
    ContentFixture::SetUp();
    RaidScene::ResetForTests();
    Encounter::ResetForTests();
    EncounterStage::ResetForTests();
    // Copies what is inside content straight into root_, which puts assets and templates directly
    // under it. Without overwrite_existing the copy would report an error on a file that is
    // already there.
    std::filesystem::copy(std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    OpenStore({});
    auto resources = engine::Assets::Load<GameResources>("assets/GameResources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    _services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
    _services->resources = *resources;
    _services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
    _level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    _services->level = _level;
    // Resources, pools and level are filled in by now, so the objects created from here on can
    // reach them through the services.
    The::Init(_services);
    engine::SceneObject::Create("Registry")->AddComponent<WorldObjectRegistry>();
    engine::SceneObject* baseRoot = engine::SceneObject::Create("VexaBase");
    baseRoot->transform().SetPosition(kBaseSpawn);
    _level->base = engine::Ref<VexaBaseScene>(baseRoot->AddComponent<VexaBaseScene>());

    auto playerTemplate = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(playerTemplate) << playerTemplate.error().message;
    engine::SceneObject* made = engine::Instantiate(**playerTemplate);
    // Five units short of the raid spawn at z 25 and 26 from the base spawn at z -6, so arriving
    // at either one is a visible move.
    made->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 20.0f));
    player = made->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    // The level is given the player before Init and Revive run, so code they reach can already
    // find him there.
    _level->player = engine::Ref<Player>(player);
    player->Init();
    player->Revive();
    Tick();
}

void RaidFixture::TearDown() {
    // Static state outlives a test, so it is cleared here as well as in SetUp, before the base
    // class takes down the content.
    RaidScene::ResetForTests();
    Encounter::ResetForTests();
    EncounterStage::ResetForTests();
    Save::ResetSave();
    ContentFixture::TearDown();
}

void RaidFixture::LoadRaid(const std::vector<EncounterSpec>& encounters) {
    _loaded = encounters;
    auto op = LoadScene("__Raid_01", RaidSceneText(encounters));
    ASSERT_FALSE(op->failed()) << op->error();
    InitLoadedRaid();
}

void RaidFixture::LoadShippedRaid(const std::string& name) {
    engine::SceneManager::SetBuildList({name});
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    Tick();
    ASSERT_FALSE(op->failed()) << op->error();
    InitLoadedRaid();
}

void RaidFixture::InitLoadedRaid() {
    // Waits at most 10 frames. A failed ASSERT leaves only this helper, so the caller still
    // returns normally and raid keeps its earlier value.
    ASSERT_TRUE(PollUntil(
        "the raid scene is loaded", [] { return engine::FindObjectOfType<RaidScene>() != nullptr; }, Poll::Frames(10)));
    raid = engine::FindObjectOfType<RaidScene>();
    _level->raid = engine::Ref<RaidScene>(raid);
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    ASSERT_NE(progress, nullptr);
    raid->Init(progress->GetRaidSave());
}

// Only the scene, the store and the records are made anew; the player, the level and the services
// carry over.
void RaidFixture::Restart(const std::vector<EncounterSpec>& encounters) {
    auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
    ASSERT_TRUE(PollUntil(
        "the old raid scene is gone", [] { return engine::FindObjectOfType<RaidScene>(true) == nullptr; },
        Poll::Frames(10)));
    _level->raid = nullptr;
    raid = nullptr;
    // A copy, because OpenStore replaces the store that owns these entries. Changes that were not
    // flushed are missing from it, just as they would be after a process ended.
    const engine::PreferenceMap disk = store->entries();
    OpenStore(disk);
    RaidScene::ResetForTests();
    LoadRaid(encounters);
}

VexaUIManager* RaidFixture::LoadInterface() {
    // The services are pointed at the manager from within the callback, so they are set before
    // MakeGameInterface returns.
    VexaUIManager* ui = MakeGameInterface([this](VexaUIManager& made) {
        _services->ui = &made;
        _services->floatingUi = made.FloatingUIText();
    });
    if (ui == nullptr) return nullptr;
    Tick();
    _ui = ui;
    return ui;
}

float RaidFixture::Distance(engine::Vector3 a, engine::Vector3 b) {
    return glm::distance(a, b);
}

engine::Transform* RaidFixture::HudPart(const std::string& name) const {
    UIGameplayPanel* hud = _ui != nullptr ? _ui->GetPanel<UIGameplayPanel>() : nullptr;
    return hud != nullptr ? Extensions::FindDeepChild(hud->transform(), name) : nullptr;
}

Encounter* RaidFixture::EncounterOf(EncounterType type) const {
    // Null when no raid is loaded, and also when the raid's answer is null or not an Encounter.
    return dynamic_cast<Encounter*>(raid != nullptr ? raid->GetEncounter(type) : nullptr);
}

std::vector<Target*> RaidFixture::StageTargets(Encounter& encounter, int stage) const {
    // The flag includes inactive objects; stages are authored inactive, so those not yet started
    // would be missed without it.
    std::vector<EncounterStage*> stages = encounter.sceneObject().GetComponentsInChildren<EncounterStage>(true);
    std::vector<Target*> out;
    // Stages count from 0. An index past the last one gives an empty list, as does an objective
    // without structures, so callers using front() need a stage that has some.
    if (stage >= static_cast<int>(stages.size())) return out;
    for (EncounterObjective* objective : stages[static_cast<std::size_t>(stage)]->GetStageObjectives())
        if (auto* destroy = dynamic_cast<DestroyTargetsObjective*>(objective))
            for (Target* target : destroy->Targets())
                out.push_back(target);
    return out;
}

void RaidFixture::Kill(Target& target) {
    // The damage always exceeds the health left: a hut at 10 takes 1010. The attack carries no
    // attacker.
    target.TakeDamage(AttackInfo(target.CurrentHealth() + 1000, nullptr));
}

int RaidFixture::Gems() const {
    return Currencies::Get(CurrencyType::Gem);
}

std::string RaidFixture::Flushed(const std::string& key) const {
    const auto it = store->entries().find(key);
    if (it == store->entries().end()) return "";
    // A missing key and an entry that holds something other than text both come back as an empty
    // string.
    const std::string* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : "";
}

}  // namespace vexa::test
