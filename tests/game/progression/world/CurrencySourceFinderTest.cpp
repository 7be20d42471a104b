// Where the world says a currency can be obtained: the nearest breakable still dropping it in an open area, the key
// keeper's spawner until its boss is down, and the hunt entrances, converters and item spawners that register.
#include "game/progression/world/CurrencySourceFinder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/world/IHuntEntrance.h"
#include "game/core/world/IQuestItemSpawner.h"
#include "game/core/world/IResourceConverter.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {
namespace {

// The kinds that later register as sources, reduced to what the lookup reads of them.
class TestHuntEntrance : public engine::Component, public IHuntEntrance {
public:
    HuntType GetHuntType() const override { return _huntType; }
    void Awake() override { WorldObjectRegistry::Instance()->Register<IHuntEntrance>(this); }
    static void Reflect(engine::TypeBuilder<TestHuntEntrance>& t) {
        t.Field("_huntType", &TestHuntEntrance::_huntType);
    }

private:
    HuntType _huntType = HuntType::Meat;
};

class TestConverter : public engine::Component, public IResourceConverter {
public:
    bool CanConvertToResource(CurrencyType type) const override { return type == _result; }
    void Awake() override { WorldObjectRegistry::Instance()->Register<IResourceConverter>(this); }
    static void Reflect(engine::TypeBuilder<TestConverter>& t) { t.Field("_result", &TestConverter::_result); }

private:
    CurrencyType _result = CurrencyType::Nails;
};

class TestQuestItemSpawner : public Spawner, public IQuestItemSpawner {
public:
    CurrencyType ItemType() const override { return _itemType; }
    std::string SaveKey() const override { return "Collected"; }
    void Spawn() override {}
    void SubscribeCompleteListener() override {}
    void UnsubscribeCompleteListener() override {}
    static void Reflect(engine::TypeBuilder<TestQuestItemSpawner>& t) {
        t.Base<Spawner>().Field("_itemType", &TestQuestItemSpawner::_itemType);
    }

private:
    CurrencyType _itemType = CurrencyType::Crank;
};

const engine::TypeRegistrar<TestHuntEntrance> entranceRegistrar("TestHuntEntrance");
const engine::TypeRegistrar<TestConverter> converterRegistrar("TestConverter");
const engine::TypeRegistrar<TestQuestItemSpawner> itemSpawnerRegistrar("TestQuestItemSpawner");

using engine::Vector3;

// The open area (1) and the locked one (2), both at the origin.
constexpr const char* kAreas =
    R"({"id": 1, "name": "Open", "components": [{"type": "Area", "fields": {"Locked": false}}]},
    {"id": 2, "name": "Locked", "components": [{"type": "Area", "fields": {"Locked": true}}]})";

// A breakable of 100 health at x under `parent` (0: none) dropping `loot` (the loot steps' entries, one step each).
std::string LootCrate(int id, const std::string& name, int parent, float x, const std::vector<std::string>& loot,
                      const std::string& fields = R"("_overrideMaxHealth": true, "_maxHealth": 100)") {
    std::string steps;
    for (const std::string& type : loot)
        steps += (steps.empty() ? "" : ", ") + std::string(R"({"loot": [{"type": ")") + type + R"(", "amount": 1}]})";
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + "\"" +
           (parent != 0 ? R"(, "parent": )" + std::to_string(parent) : "") + R"(, "transform": {"position": [)" +
           std::to_string(x) + R"(, 0, 0]}, "components": [{"type": "BreakableObject", "fields": {)" + fields +
           R"(}}, {"type": "LootConfigContainer", "fields": {"_lootConfig": [)" + steps +
           R"(]}}, {"type": "LootDropper"}]})";
}

// A source of a later kind: `component` with its fields, under `parent` (0: none).
std::string Source(int id, const std::string& name, int parent, const std::string& component) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + "\"" +
           (parent != 0 ? R"(, "parent": )" + std::to_string(parent) : "") +
           R"(, "components": [{"type": "SavableUniqueObject", "fields": {"_uid": ")" + name + R"("}}, )" + component +
           "]}";
}

// The game's own base cut down to its breakables and the objects above them, with what the lookup reads of them.
std::string BaseBreakables() {
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/scenes/__VexaBase.json");
    const nlohmann::json base = nlohmann::json::parse(file, nullptr, false, true);
    EXPECT_FALSE(base.is_discarded());
    if (base.is_discarded()) return "{}";
    std::map<int, int> parentOf;
    for (const nlohmann::json& o : base["objects"])
        if (o.contains("parent")) parentOf[o["id"].get<int>()] = o["parent"].get<int>();
    const std::set<std::string> read = {
        "Area",        "BoxCollider",         "BreakableObject",    "BreakableObjectSave",
        "LootDropper", "LootConfigContainer", "SavableUniqueObject"};
    std::set<int> kept;
    for (const nlohmann::json& o : base["objects"]) {
        for (const nlohmann::json& c : o.value("components", nlohmann::json::array())) {
            if (c["type"] != "BreakableObject") continue;
            for (int at = o["id"].get<int>(); at != 0; at = parentOf.contains(at) ? parentOf.at(at) : 0)
                kept.insert(at);
        }
    }
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    for (const nlohmann::json& o : base["objects"]) {
        if (!kept.contains(o["id"].get<int>())) continue;
        nlohmann::json copy = o;
        copy["components"] = nlohmann::json::array();
        for (nlohmann::json c : o.value("components", nlohmann::json::array())) {
            if (!read.contains(c["type"].get<std::string>())) continue;
            if (c.contains("fields")) {
                c["fields"].erase("_hitSfx");
                c["fields"].erase("_destroySfx");
                // An area's lock is all the lookup reads: its darkening and its objects stay out of the cut.
                c["fields"].erase("_areaMask");
                c["fields"].erase("_areaObjects");
            }
            copy["components"].push_back(c);
        }
        scene["objects"].push_back(copy);
    }
    return scene.dump();
}

class CurrencySourceFinderTest : public BreakableFixture {
protected:
    static WorldObjectRegistry& Registry() { return *WorldObjectRegistry::Instance(); }
    static std::string SourceOf(CurrencyType type, Vector3 from = Vector3(0.0f)) {
        engine::Transform* source = CurrencySourceFinder::GetClosestCurrencySourceTransform(Registry(), type, from);
        return source != nullptr ? source->sceneObject().name() : "none";
    }
    static std::string BreakableFor(CurrencyType type, Vector3 from = Vector3(0.0f)) {
        BreakableObject* b = CurrencySourceFinder::GetClosestBreakableForLoot(Registry(), type, from);
        return b != nullptr ? b->sceneObject().name() : "none";
    }
    static BreakableObject* Named(const std::string& name) {
        for (BreakableObject* b : engine::FindObjectsOfType<BreakableObject>())
            if (b->sceneObject().name() == name) return b;
        ADD_FAILURE() << "no breakable " << name;
        return nullptr;
    }
    void Hit(BreakableObject& crate, int damage) { crate.TakeDamage(AttackInfo(damage, attacker)); }
    // Each currency with the name of what answers for it from the origin ("none" for nothing).
    using SourceTable = std::vector<std::pair<CurrencyType, std::string>>;
    static void ExpectSources(const SourceTable& table) {
        for (const auto& [type, source] : table) {
            SCOPED_TRACE(static_cast<int>(type));
            EXPECT_EQ(SourceOf(type), source);
        }
    }
};

TEST_F(CurrencySourceFinderTest, TheNearestBreakableFromThePlayerInAnOpenAreaThatStillDropsIt) {
    StartRun(Scene({kAreas, LootCrate(3, "Loose", 0, 0.5f, {"Wood"}), LootCrate(4, "BehindTheGate", 2, 1.0f, {"Wood"}),
                    LootCrate(5, "StoneOnly", 1, 1.5f, {"Stone"}), LootCrate(6, "Near", 1, 3.0f, {"Wood", "Stone"}),
                    LootCrate(7, "Far", 1, -9.0f, {"Wood"})}));
    struct Case {
        const char* name;
        CurrencyType type;
        float playerX;
        const char* source;
    } cases[] = {
        // One outside every area and one behind a locked gate are nearer, but neither can be reached.
        {"wood by the origin", CurrencyType::Wood, 0.0f, "Near"},
        {"wood from the far side", CurrencyType::Wood, -6.0f, "Far"},
        {"stone", CurrencyType::Stone, 0.0f, "StoneOnly"},
        {"stone from beyond the near one", CurrencyType::Stone, 4.0f, "Near"},
        {"glass nobody drops", CurrencyType::Glass, 0.0f, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SourceOf(c.type, Vector3(c.playerX, 0.0f, 0.0f)), c.source);
        EXPECT_EQ(BreakableFor(c.type, Vector3(c.playerX, 0.0f, 0.0f)), c.source);
    }
}

TEST_F(CurrencySourceFinderTest, OnATieTheLaterBreakableWins) {
    StartRun(Scene({kAreas, LootCrate(3, "West", 1, -4.0f, {"Wood"}), LootCrate(4, "East", 1, 4.0f, {"Wood"})}));
    EXPECT_EQ(SourceOf(CurrencyType::Wood), "East");
    EXPECT_EQ(SourceOf(CurrencyType::Wood, Vector3(-1.0f, 0.0f, 0.0f)), "West");
}

TEST_F(CurrencySourceFinderTest, ABrokenGoneOrGuardedBreakableOrOneWhoseLootHasDroppedIsSkipped) {
    SetBreakPower(1);
    StartRun(Scene({kAreas, LootCrate(3, "First", 1, 1.0f, {"Wood"}), LootCrate(4, "Second", 1, 2.0f, {"Wood"}),
                    LootCrate(5, "Strong", 1, 3.0f, {"Wood"},
                              R"("_overrideMaxHealth": true, "_maxHealth": 100,
                             "_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 3}])"),
                    LootCrate(6, "Last", 1, 4.0f, {"Wood", "Stone"})}));
    EXPECT_EQ(SourceOf(CurrencyType::Wood), "First");
    Hit(*Named("First"), 100);
    EXPECT_EQ(SourceOf(CurrencyType::Wood), "Second");
    engine::Object::Destroy(&Named("Second")->sceneObject());
    Frames(1);
    // The strong crate's hits would not land yet.
    EXPECT_EQ(SourceOf(CurrencyType::Wood), "Last");
    // Half its health gone: its first step, the wood, has dropped.
    Hit(*Named("Last"), 60);
    EXPECT_EQ(SourceOf(CurrencyType::Wood), "none");
    EXPECT_EQ(SourceOf(CurrencyType::Stone), "Last");
    SetBreakPower(3);
    EXPECT_EQ(SourceOf(CurrencyType::Wood), "Strong");
}

TEST_F(CurrencySourceFinderTest, TheKeyIsWithTheKeyKeepersSpawnerUntilItsBossIsDown) {
    StartRun(Scene({kAreas, Source(3, "Camp", 2, R"({"type": "AgentSpawner", "fields": {"_spawnerQuestId": "base-camp",
                        "_savableUniqueObject": {"object": 3, "component": "SavableUniqueObject"}}})"),
                    Source(4, "KeyKeeper", 2, R"({"type": "AgentSpawner", "fields": {"_spawnerQuestId": "KeyKeeperBoss",
                        "_savableUniqueObject": {"object": 4, "component": "SavableUniqueObject"}}})"),
                    LootCrate(5, "KeyCrate", 1, 1.0f, {"PteroKey"})}));
    // Wherever the keeper stands, even behind a locked gate; the crate does not count for the key.
    EXPECT_EQ(SourceOf(CurrencyType::PteroKey), "KeyKeeper");
    for (AgentSpawner* spawner : engine::FindObjectsOfType<AgentSpawner>())
        if (spawner->SpawnerQuestId() == "KeyKeeperBoss") spawner->OnComplete();
    EXPECT_EQ(SourceOf(CurrencyType::PteroKey), "none");
}

TEST_F(CurrencySourceFinderTest, HuntConverterAndItemCurrenciesHaveNoSourceWhileNothingOfTheirKindStands) {
    // Each currency dropped by a crate in the open named after it.
    const SourceTable dropped = {
        {CurrencyType::Meat, "Meat"},
        {CurrencyType::Mutagen, "Mutagen"},
        {CurrencyType::Seeds, "Seeds"},
        {CurrencyType::ChipEmpty, "ChipEmpty"},
        {CurrencyType::Nails, "Nails"},
        {CurrencyType::ChipGreen, "ChipGreen"},
        {CurrencyType::ChipYellow, "ChipYellow"},
        {CurrencyType::Crank, "Crank"},
        {CurrencyType::WaterFilter, "WaterFilter"},
        {CurrencyType::EggRed, "EggRed"},
        {CurrencyType::Glue, "Glue"},
    };
    std::vector<std::string> objects = {kAreas};
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        const std::string& name = dropped[i].second;
        objects.push_back(LootCrate(static_cast<int>(i) + 3, name, 1, static_cast<float>(i), {name}));
    }
    StartRun(Scene(objects));
    SourceTable wanted;
    for (const auto& [type, crate] : dropped) {
        EXPECT_EQ(BreakableFor(type), crate);
        // Only the egg and the glue are left to the breakables.
        const bool breakable = type == CurrencyType::EggRed || type == CurrencyType::Glue;
        wanted.emplace_back(type, breakable ? crate : "none");
    }
    ExpectSources(wanted);
}

TEST_F(CurrencySourceFinderTest, AHuntEntranceCountsOnlyInAnOpenAreaAndAConverterAlsoOutsideEveryArea) {
    StartRun(
        Scene({kAreas, Source(3, "MeatLoose", 0, R"({"type": "TestHuntEntrance", "fields": {"_huntType": "Meat"}})"),
               Source(4, "MeatOpen", 1, R"({"type": "TestHuntEntrance", "fields": {"_huntType": "Meat"}})"),
               Source(5, "MutagenLocked", 2, R"({"type": "TestHuntEntrance", "fields": {"_huntType": "Mutagen"}})"),
               Source(6, "CircuitOpen", 1, R"({"type": "TestHuntEntrance", "fields": {"_huntType": "Circuit"}})"),
               Source(7, "NailsLoose", 0, R"({"type": "TestConverter", "fields": {"_result": "Nails"}})"),
               Source(8, "CoffeeLocked", 2, R"({"type": "TestConverter", "fields": {"_result": "Coffee"}})"),
               Source(9, "CoffeeOpen", 1, R"({"type": "TestConverter", "fields": {"_result": "Coffee"}})"),
               Source(10, "ChipsOpen", 1, R"({"type": "TestConverter", "fields": {"_result": "ChipRed"}})")}));
    ExpectSources({
        // The first entrance of the hunt decides: it stands in no area, so the open one after it is not offered.
        {CurrencyType::Meat, "none"},
        {CurrencyType::Mutagen, "none"},
        {CurrencyType::Seeds, "none"},
        {CurrencyType::ChipEmpty, "CircuitOpen"},
        {CurrencyType::Nails, "NailsLoose"},
        // Likewise the first converter: it is behind a locked gate.
        {CurrencyType::Coffee, "none"},
        {CurrencyType::ChipRed, "ChipsOpen"},
        {CurrencyType::Chilli, "none"},
    });
}

TEST_F(CurrencySourceFinderTest, AnItemIsWithTheFirstOfItsSpawnersNotDoneYet) {
    StartRun(
        Scene({kAreas, Source(3, "CrankDone", 2, R"({"type": "TestQuestItemSpawner", "fields": {"_itemType": "Crank",
                        "_savableUniqueObject": {"object": 3, "component": "SavableUniqueObject"}}})"),
               Source(4, "CrankLocked", 2, R"({"type": "TestQuestItemSpawner", "fields": {"_itemType": "Crank",
                        "_savableUniqueObject": {"object": 4, "component": "SavableUniqueObject"}}})"),
               Source(5, "Valve", 1, R"({"type": "TestQuestItemSpawner", "fields": {"_itemType": "Valve",
                        "_savableUniqueObject": {"object": 5, "component": "SavableUniqueObject"}}})")}));
    for (TestQuestItemSpawner* spawner : engine::FindObjectsOfType<TestQuestItemSpawner>())
        if (spawner->sceneObject().name() == "CrankDone") spawner->OnComplete();
    // An item spawner counts wherever it stands.
    EXPECT_EQ(SourceOf(CurrencyType::Crank), "CrankLocked");
    EXPECT_EQ(SourceOf(CurrencyType::Valve), "Valve");
    EXPECT_EQ(SourceOf(CurrencyType::Tape), "none");
}

// The quests of the demo chain send the player to these crates, so the base's open ground must count as open.
TEST_F(CurrencySourceFinderTest, TheBasesOpenGroundOffersItsBreakablesAndTheJunkyardKeepsItsCrateBehindTheGate) {
    SetBreakPower(1);
    StartRun(BaseBreakables());
    const Vector3 spawn(0.0f, 0.0f, -6.0f);
    EXPECT_EQ(SourceOf(CurrencyType::Wood, spawn), "RoadCrate");
    EXPECT_EQ(SourceOf(CurrencyType::Stone, spawn), "RoadCrate");
    // The strong crate's metal waits for break power 3.
    EXPECT_EQ(SourceOf(CurrencyType::Metal, spawn), "Barrel");
    EXPECT_EQ(SourceOf(CurrencyType::Metal, Named("JunkyardCrate")->transform().position()), "Barrel");
}

}  // namespace
}  // namespace vexa::test
