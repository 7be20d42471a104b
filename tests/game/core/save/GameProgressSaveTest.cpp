// The game-progress record and the records nested in it: base and raid scene records, building and action records,
// minion records and the unique-objects record.
#include "game/core/save/GameProgressSave.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

// Stored text of an untouched base scene. Keys are sorted, and values at their default, such as a
// nest level of 0 or a false HasAnyMinion, are left out, while empty lists and maps are written.
constexpr const char* kNewBase =
    R"({"UnlockedMinions":[],"_buildingSaves":{},"_eggs":[],"_minionSaves":{},"_uniqueObjectsSave":{"_objects":{}},)"
    R"("_unlockedAreas":[]})";
// The raid counterpart: the members shared by both scenes plus the completed encounters, with no
// minions or eggs.
constexpr const char* kNewRaid =
    R"({"_buildingSaves":{},"_completedEncounters":[],"_uniqueObjectsSave":{"_objects":{}},"_unlockedAreas":[]})";

// Gives nearly every kind of nested record some content. The expected text in PopulatedRecord is
// derived from these calls, so the two must change together.
GameProgressSave Populated() {
    GameProgressSave save;
    save.SetWorldIndex(2);
    // The setter keeps a negative index as it is, and -1 shows up in the stored text. Clamping
    // happens only when a scene record is fetched.
    save.SetRaidIndex(-1);

    VexaBaseSave& base = save.GetBaseSave();
    base.SetNestLevel(3);
    base.UnlockMinion(AgentType::VexaMelee);
    base.GetMinionSave(AgentType::Heavy).SetLevel(2);
    // Locking a type without a record creates one at level 0, stored as the empty object under
    // "101".
    base.LockMinion(AgentType::VexaRanged);
    base.UnlockArea(AreaType::Hub);
    base.UnlockArea(AreaType::Jungle);
    BuildingSave& nest = base.GetBuildingSave(BuildingType::Nest);
    nest.IncrementLevel();
    nest.IncrementLevel();
    ActionSave& action = nest.GetActionSave("a1");
    action.SetTimestamp(1700000000);
    action.AddTimeBoost(60);
    // Index 1 of an empty list: it is padded with a zero first, giving [0,5].
    action.ModifyPaidResource(1, 5);
    const UniqueObjectsSave::ObjectData crate{{"broken", true}, {"hits", 3}};
    base.UniqueObjects().Capture("crate-1", &crate);

    RaidSave& raid = save.GetRaidSave();
    raid.SetEncounterCompleted(EncounterType::SwampGang);
    raid.SetEncounterCompleted(EncounterType::JeepBoss);
    raid.UnlockArea(AreaType::MarshallSwamp);
    // Fetching alone creates the building, so it is stored with no level.
    raid.GetBuildingSave(BuildingType::FarmBridge);
    return save;
}

TEST(GameProgressSaveTest, NewRecordHoldsOneBaseAndOneRaidRecord) {
    ExpectStoredForm(GameProgressSave{},
                     std::string(R"({"_levels":[)") + kNewBase + R"(],"_raids":[)" + kNewRaid + "]}");
    EXPECT_EQ(GameProgressSave{}.Levels().size(), 1u);
    EXPECT_EQ(GameProgressSave{}.Raids().size(), 1u);
}

TEST(GameProgressSaveTest, PopulatedRecord) {
    // UnlockedMinions is computed from the minion records: 100 was unlocked to level 1 and 102 set
    // to level 2, while 101 is at level 0 and so is missing from it. The empty paid list beside
    // "_level" is the building's own legacy list, separate from the one inside action "a1".
    const std::string base =
        R"({"HasAnyMinion":true,"UnlockedMinions":[100,102],)"
        R"("_buildingSaves":{"6":{"_actionSaves":{"a1":{"_resourcesPaid":[0,5],"_timeBoost":60,)"
        R"("_timestamp":1700000000}},"_level":2,"_resourcesPaid":[]}},)"
        R"("_eggs":[],"_minionSaves":{"100":{"_level":1},"101":{},"102":{"_level":2}},"_nestLevel":3,)"
        R"("_uniqueObjectsSave":{"_objects":{"crate-1":{"broken":true,"hits":3}}},"_unlockedAreas":[1,2]})";
    const std::string raid =
        R"({"_buildingSaves":{"104":{"_actionSaves":{},"_resourcesPaid":[]}},"_completedEncounters":[1,11],)"
        R"("_uniqueObjectsSave":{"_objects":{}},"_unlockedAreas":[14]})";
    ExpectStoredForm(Populated(),
                     R"({"_levels":[)" + base + R"(],"_raidIndex":-1,"_raids":[)" + raid + R"(],"_worldIndex":2})");
}

TEST(GameProgressSaveTest, FullFormReadsBack) {
    // Unlike the stored form, the full form also writes members that hold their default value.
    ExpectFullFormReadsBack(Populated());
    ExpectFullFormReadsBack(GameProgressSave{});
    // Declaration order, the base's own members after its scene members, then the written read-only properties.
    EXPECT_EQ(Full(VexaBaseSave{}),
              R"({"_buildingSaves":{},"_unlockedAreas":[],"_uniqueObjectsSave":{"_objects":{}},"_nestLevel":0,)"
              R"("_minionSaves":{},"_eggs":[],"HasAnyMinion":false,"UnlockedMinions":[]})");
}

TEST(GameProgressSaveTest, GetBaseSaveClampsTheWorldIndex) {
    // Index 5 with a single record must resolve to entry 0, and so must -3 below. Comparing
    // addresses shows that the getter returns the list's own element and neither a copy nor a
    // newly added record.
    GameProgressSave save = Read<GameProgressSave>(R"({"_levels":[{"_nestLevel":4}],"_worldIndex":5})");
    ASSERT_EQ(save.Levels().size(), 1u);
    EXPECT_EQ(&save.GetBaseSave(), &save.Levels()[0]);
    EXPECT_EQ(save.GetBaseSave().NestLevel(), 4);
    save.SetWorldIndex(-3);
    EXPECT_EQ(&save.GetBaseSave(), &save.Levels()[0]);
}

TEST(GameProgressSaveTest, GetRaidSaveOnAnEmptyListCreatesOne) {
    // Neither the index nor the list offers a record here, so the getter has to add one before it
    // can return a reference.
    GameProgressSave save = Read<GameProgressSave>(R"({"_raidIndex":-1,"_raids":[]})");
    EXPECT_TRUE(save.Raids().empty());
    RaidSave& raid = save.GetRaidSave();
    ASSERT_EQ(save.Raids().size(), 1u);
    EXPECT_EQ(&raid, &save.Raids()[0]);
    EXPECT_EQ(raid, RaidSave{});
    save.SetRaidIndex(2);  // the raid scenes share the one record
    EXPECT_EQ(&save.GetRaidSave(), &save.Raids()[0]);
}

TEST(GameProgressSaveTest, GetBaseSaveOnAnEmptyListCreatesOne) {
    // An absent list reads as empty, although a newly constructed record holds one entry. The
    // getter makes up for it on first use.
    GameProgressSave save = Read<GameProgressSave>("{}");
    EXPECT_TRUE(save.Levels().empty());
    EXPECT_EQ(save.GetBaseSave(), VexaBaseSave{});
    EXPECT_EQ(save.Levels().size(), 1u);
}

TEST(GameProgressSaveTest, ListsAreReplacedOnRead) {
    // The constructor has already put one record in each list. Reading must replace those, not
    // append to them: appending would give 2 and 3 entries here.
    GameProgressSave save = Read<GameProgressSave>(R"({"_levels":[{"_nestLevel":4}],"_raids":[{},{}]})");
    EXPECT_EQ(save.Levels().size(), 1u);
    EXPECT_EQ(save.Raids().size(), 2u);
    // An explicit null keeps the constructor's one record.
    save = Read<GameProgressSave>(R"({"_levels":null})");
    EXPECT_EQ(save.Levels().size(), 1u);
    // This text has no raid list at all, and absence empties the list where an explicit null keeps
    // it.
    EXPECT_TRUE(save.Raids().empty());
}

TEST(GameProgressSaveTest, GetActionSaveSeedsEachNewActionWithACopyOfTheLegacyState) {
    // An older layout, with the paid list, boost and timestamp directly on the building and no map
    // of actions.
    BuildingSave building =
        Read<BuildingSave>(R"({"_level":1,"_resourcesPaid":[5,3],"_timeBoost":7,"_timestamp":100})");
    ActionSave& first = building.GetActionSave("uid-1");
    // The first reference is used again after this second entry is made, so adding an action must
    // not move the existing ones.
    ActionSave& second = building.GetActionSave("uid-2");
    EXPECT_EQ(first.ResourcesPaid(), (std::vector<int>{5, 3}));
    EXPECT_EQ(second.ResourcesPaid(), (std::vector<int>{5, 3}));
    EXPECT_EQ(first.Timestamp(), 100);
    EXPECT_EQ(first.TimeBoost(), 7);
    // Index 0 goes from 5 to 7 in this action only. The second action and the building's legacy
    // state must still hold 5, which shows that each seed is an independent copy.
    first.ModifyPaidResource(0, 2);
    EXPECT_EQ(first.GetResourcePaidAmount(0), 7);
    EXPECT_EQ(second.GetResourcePaidAmount(0), 5);
    EXPECT_EQ(building.ConvertToActionSave().ResourcesPaid(), (std::vector<int>{5, 3}));
    // The same uid gives the stored entry.
    EXPECT_EQ(&building.GetActionSave("uid-1"), &first);
    EXPECT_EQ(building.ActionSaves().size(), 2u);
}

TEST(GameProgressSaveTest, PaidAmountsPadTheListWithZeros) {
    ActionSave action;
    // Even a read grows the list: asking for index 3 leaves four zeros behind.
    EXPECT_EQ(action.GetResourcePaidAmount(3), 0);
    EXPECT_EQ(action.ResourcesPaid(), (std::vector<int>{0, 0, 0, 0}));
    action.ModifyPaidResource(5, 4);
    // Amounts add up: 4 and then 1 at index 5 make 5, and the list grows from four entries to six.
    action.ModifyPaidResource(5, 1);
    EXPECT_EQ(action.ResourcesPaid(), (std::vector<int>{0, 0, 0, 0, 0, 5}));
    // A negative index gives 0 and leaves the list at its six entries.
    EXPECT_EQ(action.GetResourcePaidAmount(-1), 0);
    EXPECT_EQ(action.ResourcesPaid().size(), 6u);
}

TEST(GameProgressSaveTest, ActionSaveCopyAndReset) {
    ActionSave source(1700000000, 30, {1, 2});
    ActionSave action;
    action.CopyFrom(source);
    EXPECT_EQ(action, source);
    ExpectStoredForm(action, R"({"_resourcesPaid":[1,2],"_timeBoost":30,"_timestamp":1700000000})");
    action.AddTimeBoost(15);
    EXPECT_EQ(action.TimeBoost(), 45);
    // Reset takes the timestamp and boost back to zero, which drops them from the stored text, and
    // empties the list, which is still written. The source keeps its own list, so the copy shared
    // nothing with it.
    action.Reset();
    ExpectStoredForm(action, R"({"_resourcesPaid":[]})");
    EXPECT_EQ(source.ResourcesPaid(), (std::vector<int>{1, 2}));
}

TEST(GameProgressSaveTest, NewBuildingStoresAnEmptyLegacyPaidList) {
    // The level of 0 is left out, but the empty list and map are not.
    ExpectStoredForm(BuildingSave{}, R"({"_actionSaves":{},"_resourcesPaid":[]})");
}

TEST(GameProgressSaveTest, GetBuildingSaveCreatesAndStores) {
    SceneSave scene;
    BuildingSave& building = scene.GetBuildingSave(BuildingType::CircuitConverter);
    // Incrementing through the first reference and reading through a second fetch shows that both
    // reach the same stored record.
    building.IncrementLevel();
    EXPECT_EQ(&scene.GetBuildingSave(BuildingType::CircuitConverter), &building);
    EXPECT_EQ(scene.GetBuildingSave(BuildingType::CircuitConverter).Level(), 1);
    EXPECT_EQ(scene.BuildingSaves().size(), 1u);
}

TEST(GameProgressSaveTest, AreasUnlockOnce) {
    SceneSave scene;
    EXPECT_TRUE(scene.IsAreaLocked(AreaType::Lab));
    scene.UnlockArea(AreaType::Lab);
    // The repeated unlock adds no second entry. Otherwise the single removal below would leave the
    // area unlocked.
    scene.UnlockArea(AreaType::Lab);
    scene.UnlockArea(AreaType::Farm);
    EXPECT_FALSE(scene.IsAreaLocked(AreaType::Lab));
    EXPECT_EQ(scene.UnlockedAreas(), (std::vector<AreaType>{AreaType::Lab, AreaType::Farm}));
    scene.DebugRemoveUnlockedArea(AreaType::Lab);
    // This area was never unlocked, so removing it does nothing.
    scene.DebugRemoveUnlockedArea(AreaType::City);
    EXPECT_TRUE(scene.IsAreaLocked(AreaType::Lab));
    EXPECT_EQ(scene.UnlockedAreas(), (std::vector<AreaType>{AreaType::Farm}));
}

TEST(GameProgressSaveTest, EncountersCompleteOnce) {
    RaidSave raid;
    raid.SetEncounterCompleted(EncounterType::BigGate);
    raid.SetEncounterCompleted(EncounterType::BigGate);
    EXPECT_TRUE(raid.IsEncounterCompleted(EncounterType::BigGate));
    EXPECT_FALSE(raid.IsEncounterCompleted(EncounterType::Example));
    EXPECT_EQ(raid.CompletedEncounters().size(), 1u);
    raid.DebugRemoveCompletedEncounter(EncounterType::BigGate);
    // Removing an encounter that was not completed is harmless.
    raid.DebugRemoveCompletedEncounter(EncounterType::TractorBoss);
    EXPECT_TRUE(raid.CompletedEncounters().empty());
}

TEST(GameProgressSaveTest, UnlockMinionOfANonFriendlyTypeChangesNothing) {
    VexaBaseSave base;
    int raised = 0;
    // The counter's address serves as the handler's key as well as being what the handler
    // increments.
    base.OnMinionsUpdated().Add(&raised, [&raised] { ++raised; });
    for (AgentType type : {AgentType::HumanAxe, AgentType::KeyKeeper, AgentType::Undefined}) {
        base.UnlockMinion(type);
        base.LockMinion(type);
        EXPECT_FALSE(base.IsMinionUnlocked(type));
    }
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(base.MinionSaves().empty());
    // The full stored text is compared too, so a change to a member not checked above would also
    // show.
    EXPECT_EQ(Stored(base), kNewBase);
}

TEST(GameProgressSaveTest, GetMinionSaveOfANonFriendlyTypeStoresNothing) {
    VexaBaseSave base;
    // The caller still gets a usable level-0 record, but it lies outside the map, so the level set
    // on it is lost by the next fetch.
    MinionSave& enemy = base.GetMinionSave(AgentType::Crocodile);
    EXPECT_EQ(enemy.Level(), 0);
    enemy.SetLevel(4);
    EXPECT_TRUE(base.MinionSaves().empty());
    EXPECT_EQ(base.GetMinionSave(AgentType::Crocodile).Level(), 0);  // a new level-0 record each time
    // A friendly type's record is created at level 0 and stored.
    EXPECT_EQ(base.GetMinionSave(AgentType::VexaTricer).Level(), 0);
    EXPECT_EQ(base.MinionSaves().size(), 1u);
    // Two fetches give the same address, so changes made through either one persist.
    EXPECT_EQ(&base.GetMinionSave(AgentType::VexaTricer), &base.GetMinionSave(AgentType::VexaTricer));
}

TEST(GameProgressSaveTest, UnlockMinionSetsLevelOneAndRaisesTheEvent) {
    VexaBaseSave base;
    int raised = 0;
    base.OnMinionsUpdated().Add(&raised, [&raised] { ++raised; });
    base.GetMinionSave(AgentType::Heavy).SetLevel(3);
    // Unlocking sets the level to 1 and does not keep a higher one, so the 3 set above is lost.
    // Callers must not unlock a minion they want to keep at its level.
    base.UnlockMinion(AgentType::Heavy);
    EXPECT_EQ(base.GetMinionSave(AgentType::Heavy).Level(), 1);
    // Only the unlock counts: neither creating the record nor SetLevel raises the event.
    EXPECT_EQ(raised, 1);
    base.UnlockMinion(AgentType::VexaRanged);  // created when missing
    EXPECT_EQ(base.GetMinionSave(AgentType::VexaRanged).Level(), 1);
    EXPECT_TRUE(base.IsMinionUnlocked(AgentType::VexaRanged));
    EXPECT_EQ(raised, 2);
    base.LockMinion(AgentType::Heavy);
    EXPECT_FALSE(base.IsMinionUnlocked(AgentType::Heavy));
    base.LockMinion(AgentType::VexaMelee);  // created at level 0 when missing
    EXPECT_EQ(base.MinionSaves().size(), 3u);
    // Two unlocks and two locks. Locking raises the event as well, even for a minion whose record
    // it has just created.
    EXPECT_EQ(raised, 4);
    // The two locked minions still have records, but at level 0 they do not count as unlocked.
    EXPECT_EQ(base.UnlockedMinions(), (std::vector<AgentType>{AgentType::VexaRanged}));
    EXPECT_TRUE(base.HasAnyMinion());
}

TEST(GameProgressSaveTest, BaseWithOneMinionWritesHasAnyMinionAndUnlockedMinions) {
    VexaBaseSave base;
    base.GetMinionSave(AgentType::VexaRanged).SetLevel(2);
    const std::string text = Stored(base);
    EXPECT_EQ(text, R"({"HasAnyMinion":true,"UnlockedMinions":[101],"_buildingSaves":{},)"
                    R"("_eggs":[],"_minionSaves":{"101":{"_level":2}},"_uniqueObjectsSave":{"_objects":{}},)"
                    R"("_unlockedAreas":[]})");
    // The two computed properties are ignored on reading and follow again from the minion records,
    // so the result still compares equal.
    EXPECT_EQ(Read<VexaBaseSave>(text), base);
}

TEST(GameProgressSaveTest, WrittenPropertiesAreNotRead) {
    // The text claims two minions but has no minion records, and only the records decide.
    VexaBaseSave base = Read<VexaBaseSave>(R"({"HasAnyMinion":true,"UnlockedMinions":[100,101]})");
    EXPECT_FALSE(base.HasAnyMinion());
    EXPECT_TRUE(base.UnlockedMinions().empty());
    EXPECT_TRUE(base.MinionSaves().empty());
}

TEST(GameProgressSaveTest, ACopiedBaseRecordHasNoHandlers) {
    VexaBaseSave base;
    int raised = 0;
    base.OnMinionsUpdated().Add(&raised, [&raised] { ++raised; });
    // A copy takes the data but not the handlers, so changing it cannot notify those who listen to
    // the original.
    VexaBaseSave copy = base;
    copy.UnlockMinion(AgentType::Heavy);
    EXPECT_EQ(raised, 0);
    // A move does carry the handlers over, which is why the count goes from 0 to 1 below.
    VexaBaseSave moved = std::move(base);
    moved.UnlockMinion(AgentType::Heavy);
    EXPECT_EQ(raised, 1);
}

TEST(GameProgressSaveTest, MinionSaveLevels) {
    // Level 0 is the default, so the record is stored as an empty object.
    ExpectStoredForm(MinionSave{}, "{}");
    ExpectStoredForm(MinionSave(3), R"({"_level":3})");
    ExpectFullFormReadsBack(MinionSave(3));
}

TEST(GameProgressSaveTest, UniqueObjectsCaptureAndGetData) {
    UniqueObjectsSave objects;
    // Null data is skipped entirely: no empty entry is made, and looking up the key gives null.
    objects.Capture("none", nullptr);
    EXPECT_TRUE(objects.Objects().empty());
    EXPECT_EQ(objects.GetData("none"), nullptr);
    UniqueObjectsSave::ObjectData data{{"complete", true}};
    objects.Capture("spawner", &data);
    data["complete"] = false;
    // Capturing again under the same key overwrites the entry, so the changed flag and the new
    // member both have to appear.
    data["count"] = 2;
    objects.Capture("spawner", &data);  // replaced
    ASSERT_NE(objects.GetData("spawner"), nullptr);
    EXPECT_EQ(*objects.GetData("spawner"), data);
    ExpectStoredForm(objects, R"({"_objects":{"spawner":{"complete":false,"count":2}}})");
}

TEST(GameProgressSaveTest, UniqueObjectValuesReadBackAsGenericValues) {
    UniqueObjectsSave objects =
        Read<UniqueObjectsSave>(R"({"_objects":{"a":{"f":1.5,"n":5,"o":{"k":1},"s":"x","z":null}}})");
    const UniqueObjectsSave::ObjectData* data = objects.GetData("a");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->at("n").is_number_integer());
    // The kind has to be checked by itself, because nlohmann::json compares a signed and an
    // unsigned 5 as equal.
    EXPECT_FALSE(data->at("n").is_number_unsigned());  // whole numbers as int64
    EXPECT_EQ(data->at("n").get<std::int64_t>(), 5);
    EXPECT_TRUE(data->at("f").is_number_float());
    EXPECT_EQ(data->at("s"), "x");
    EXPECT_TRUE(data->at("o").is_object());
    // The conversion to signed must reach values inside nested objects too.
    EXPECT_FALSE(data->at("o").at("k").is_number_unsigned());
    EXPECT_TRUE(data->at("z").is_null());
    ExpectFullFormReadsBack(objects);
}

}  // namespace
}  // namespace vexa::test
