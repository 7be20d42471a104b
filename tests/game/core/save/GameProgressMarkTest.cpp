// The game-progress record is serialised at a flush only when marked, so every way of changing it, through
// references held from before the last flush, must mark it: each case changes it once and the flush must write it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/VexaSaves.h"
#include "tests/game/core/save/SaveRecordTesting.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// What game code holds across frames: the scene records, a building's, an action's and a minion's.
struct Held {
    // The outermost record, and the one the test serialises itself after the change. The other
    // five references point to records nested inside it.
    GameProgressSave& progress;
    VexaBaseSave& base;
    RaidSave& raid;
    BuildingSave& building;
    ActionSave& action;
    MinionSave& minion;
};

// One of the minion types whose record is stored. The cases that unlock or make another minion use
// 101 and 102, which the setup leaves without a record.
constexpr AgentType kMinion = static_cast<AgentType>(100);

// One way of changing the record. The name also becomes the test's suffix, so it must stay unique
// once its spaces turn into underscores.
struct MarkCase {
    const char* name;
    std::function<void(Held&)> change;
};

const std::vector<MarkCase>& Cases() {
    // Each change has to alter the stored text as the setup leaves it, or the comparison with the
    // earlier text fails even when the mark works. The setup's paid list is [0,2], for example:
    // adding 4 at index 0 gives [4,2], and merely reading index 6 pads it to seven entries. A case
    // may replace records that other held references point into, because the test uses only the
    // outer record afterwards.
    static const std::vector<MarkCase> cases = {
        {"world index", [](Held& h) { h.progress.SetWorldIndex(3); }},
        {"raid index", [](Held& h) { h.progress.SetRaidIndex(2); }},
        {"nest level", [](Held& h) { h.base.SetNestLevel(6); }},
        {"minion unlocked", [](Held& h) { h.base.UnlockMinion(static_cast<AgentType>(101)); }},
        {"minion locked", [](Held& h) { h.base.LockMinion(kMinion); }},
        {"minion level", [](Held& h) { h.minion.SetLevel(4); }},
        {"minion record made", [](Held& h) { h.base.GetMinionSave(static_cast<AgentType>(102)); }},
        {"area unlocked", [](Held& h) { h.base.UnlockArea(AreaType::Hub); }},
        {"area removed", [](Held& h) { h.base.DebugRemoveUnlockedArea(AreaType::Jungle); }},
        {"building record made", [](Held& h) { h.base.GetBuildingSave(BuildingType::BreakPowerStation); }},
        {"building level", [](Held& h) { h.building.IncrementLevel(); }},
        {"action record made", [](Held& h) { h.building.GetActionSave("second"); }},
        {"action timestamp", [](Held& h) { h.action.SetTimestamp(99); }},
        {"action time boost", [](Held& h) { h.action.AddTimeBoost(5); }},
        {"paid resource", [](Held& h) { h.action.ModifyPaidResource(0, 4); }},
        {"paid list padded by a read", [](Held& h) { h.action.GetResourcePaidAmount(6); }},
        {"action copied", [](Held& h) { h.action.CopyFrom(ActionSave(5, 6, {7})); }},
        {"action reset", [](Held& h) { h.action.Reset(); }},
        {"encounter completed", [](Held& h) { h.raid.SetEncounterCompleted(EncounterType::GPJeep); }},
        {"encounter removed", [](Held& h) { h.raid.DebugRemoveCompletedEncounter(EncounterType::SwampGang); }},
        {"object captured",
         [](Held& h) {
             // Capture takes a pointer, and a null one stores nothing, so the data needs a named
             // object. The key differs from the setup's "vase", so this adds an entry.
             const UniqueObjectsSave::ObjectData data{{"Damage", 3}};
             h.raid.UniqueObjects().Capture("crate", &data);
         }},
        {"whole record assigned", [](Held& h) { h.progress = GameProgressSave(); }},
        {"scene record assigned", [](Held& h) { h.base = VexaBaseSave(); }},
        {"building assigned", [](Held& h) { h.building = BuildingSave(); }},
        {"action assigned", [](Held& h) { h.action = ActionSave(1, 2, {3}); }},
        {"minion assigned", [](Held& h) { h.minion = MinionSave(9); }},
        {"objects assigned", [](Held& h) { h.base.UniqueObjects() = UniqueObjectsSave(); }},
        {"scene record moved from", [](Held& h) { VexaBaseSave taken(std::move(h.base)); }},
    };
    return cases;
}

// Serves both the parameterised test and the plain one below. GetParam is usable only in the
// former.
class GameProgressMarkTest : public EngineFixture, public ::testing::WithParamInterface<MarkCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An in-memory store lets the test read back by key exactly what a flush wrote.
        ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
        Save::ResetSave();
    }
    void TearDown() override {
        // Undoes the setup in reverse: the save state goes while the engine fixture is still up.
        Save::ResetSave();
        EngineFixture::TearDown();
    }
};

// Takes every reference first, flushes, makes the one change, flushes again and compares the
// stored text before and after.
TEST_P(GameProgressMarkTest, AChangeThroughAHeldReferenceIsWrittenAtTheNextFlush) {
    Save& store = Save::Instance();
    GameProgressSave& progress = *store.GetData<GameProgressSave>();
    VexaBaseSave& base = progress.GetBaseSave();
    RaidSave& raid = progress.GetRaidSave();
    // From here on each getter creates the record it returns, so a case that changes one of them
    // tests the change and not the creation.
    BuildingSave& building = base.GetBuildingSave(BuildingType::EvolutionStation);
    ActionSave& action = building.GetActionSave("first");
    MinionSave& minion = base.GetMinionSave(kMinion);
    // Something for every change to change, removals included.
    action.SetTimestamp(40);
    action.ModifyPaidResource(1, 2);
    // Leaves the minion at level 1, so that locking it, setting level 4 and assigning level 9 are
    // all real changes.
    base.UnlockMinion(kMinion);
    base.UnlockArea(AreaType::Jungle);
    raid.SetEncounterCompleted(EncounterType::SwampGang);
    const UniqueObjectsSave::ObjectData data{{"Broken", true}};
    base.UniqueObjects().Capture("vase", &data);
    // The setup's own changes mark the record as well. They must be flushed before the case runs,
    // since a leftover mark would get the record written whatever the change did.
    ASSERT_TRUE(store.ForceSaveToDisk());
    ASSERT_TRUE(store.ForceSaveToDisk());
    const std::string before = engine::Preferences::GetString(VexaSaves::GameProgressSaveKey);

    Held held{progress, base, raid, building, action, minion};
    GetParam().change(held);
    ASSERT_TRUE(store.ForceSaveToDisk());

    const std::string after = engine::Preferences::GetString(VexaSaves::GameProgressSaveKey);
    // A change that set no mark would leave the earlier text in place and fail here.
    EXPECT_NE(after, before);
    // Serialising the live record directly shows that the flush wrote its current state in full,
    // not just something different.
    EXPECT_EQ(after, Stored(progress));
}

INSTANTIATE_TEST_SUITE_P(EveryChange, GameProgressMarkTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MarkCase>& info) {
                             // Googletest accepts only letters, digits and underscores in a
                             // parameter name: "world index" becomes "world_index".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(GameProgressMarkTest, AnUnchangedRecordIsNotSerialisedAgain) {
    Save& store = Save::Instance();
    GameProgressSave& progress = *store.GetData<GameProgressSave>();
    // Clears the marks left by creating the records, so the next flush starts from an unchanged
    // record.
    ASSERT_TRUE(store.ForceSaveToDisk());
    const std::uint64_t records = store.Saves().size();
    // Reading marks nothing, the scratch record of an unstored type included.
    const VexaBaseSave& base = progress.GetBaseSave();
    EXPECT_TRUE(base.IsAreaLocked(AreaType::Hub));
    // This type is not a friendly minion, so the getter hands out a record that is not stored, and
    // nothing in the progress record changes.
    progress.GetBaseSave().GetMinionSave(AgentType::HumanAxe).Level();
    // The counter is static and is not assumed to start at zero, so only its growth over the flush
    // is compared.
    const std::uint64_t before = Save::serializeCount();
    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(Save::serializeCount() - before, records - 1) << "every record but the game progress";
}

}  // namespace
}  // namespace vexa::test
