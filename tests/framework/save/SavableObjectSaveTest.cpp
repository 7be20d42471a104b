/*
 * Checks the holder that ties one data object to its class, its key and its on-demand flag. It
 * starts without data, takes ownership of what OnLoaded hands over, and gives it out only when the
 * class asked for fits.
 */
#include "framework/save/SavableObject.h"

#include <memory>

#include "tests/framework/save/SaveTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using SavableObjectSaveTest = EngineFixture;

// The deleter casts back to the allocated class, because deleting through a void pointer would not
// run its destructor.
engine::InstancePtr Own(DerivedSaveStandIn* record) {
    return engine::InstancePtr(record, [](void* p) { delete static_cast<DerivedSaveStandIn*>(p); });
}

TEST_F(SavableObjectSaveTest, NothingLoadedMeansAFreshObjectFromTheConstructor) {
    SavableObject record(*engine::TypeRegistry::Find<PlayerSaveStandIn>(), "PLAYER_SAVE", false);
    EXPECT_EQ(record.RawData(), nullptr);
    EXPECT_EQ(record.GetData<PlayerSaveStandIn>(), nullptr);

    // Null means nothing was read, and the holder then constructs the object itself.
    record.OnLoaded(engine::InstancePtr(nullptr, [](void*) {}));

    PlayerSaveStandIn* player = record.GetData<PlayerSaveStandIn>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_breakPower, 1);
    EXPECT_EQ(player->_unlocked, std::vector<int>{7});
}

TEST_F(SavableObjectSaveTest, TheDataIsSeenAsItsOwnClassOrABaseOnly) {
    SavableObject record(*engine::TypeRegistry::Find<DerivedSaveStandIn>(), "DERIVED_SAVE", true);
    auto* made = new DerivedSaveStandIn();
    made->level = 3;
    record.OnLoaded(Own(made));

    EXPECT_EQ(record.RawData(), made);
    EXPECT_EQ(record.GetData<DerivedSaveStandIn>(), made);
    // A base class is accepted as a view of the data, while the unrelated and the unregistered
    // class below get null instead of a wrong cast.
    ASSERT_NE(record.GetData<BaseSaveStandIn>(), nullptr);
    EXPECT_EQ(record.GetData<BaseSaveStandIn>()->level, 3);
    EXPECT_EQ(record.GetData<PlayerSaveStandIn>(), nullptr);
    EXPECT_EQ(record.GetData<UnregisteredRecord>(), nullptr);
    EXPECT_TRUE(record.IsOnDemand());
    EXPECT_EQ(record.Key(), "DERIVED_SAVE");
    EXPECT_EQ(&record.SaveType(), engine::TypeRegistry::Find<DerivedSaveStandIn>());
}

}  // namespace
}  // namespace vexa::test
