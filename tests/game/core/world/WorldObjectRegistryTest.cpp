/*
 * Registers components in a fresh registry and checks what its lookups give back, by type, by id,
 * as lockers and as points. A component is filed under the type named in the Register call, not
 * under its own class, and the flag passed to Get decides whether entries filed under derived
 * types are added. Destroyed objects drop out of the lookups, which the tests see after a Destroy
 * followed by a Tick. The registry is created first because points register themselves with the
 * current instance when they are added.
 */
#include "game/core/world/WorldObjectRegistry.h"

#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/PointOfInterest.h"
#include "game/core/world/UniquePoint.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using vexa::WorldObjectRegistry;

class Crate : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Crate>&) {}
};
class GoldCrate : public Crate {
public:
    // Enters Crate as the base in the reflected type data; the C++ inheritance alone does not put
    // it there.
    static void Reflect(engine::TypeBuilder<GoldCrate>& t) { t.Base<Crate>(); }
};
class Locker : public engine::Component {};

const engine::TypeRegistrar<Crate> crateRegistrar("RegistryTestCrate");
const engine::TypeRegistrar<GoldCrate> goldRegistrar("RegistryTestGoldCrate");

class WorldObjectRegistryTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registry = SceneObject::Create("Registry")->AddComponent<WorldObjectRegistry>();
    }
    template <class T>
    T* Make(const char* name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
    WorldObjectRegistry* registry = nullptr;
};

TEST_F(WorldObjectRegistryTest, RegistrationsAreCountedPerTypeWithDuplicates) {
    EXPECT_EQ(WorldObjectRegistry::Instance(), registry);
    Crate* c = Make<Crate>("c");
    int raised = 0;
    auto sub = WorldObjectRegistry::ObjectRegistered.Subscribe([&](std::type_index, engine::Component*) { ++raised; });
    registry->Register<Crate>(c);
    registry->Register<Crate>(c);
    EXPECT_EQ(registry->Get<Crate>(false).size(), 2u);
    // One Unregister takes away one of the two entries, so the crate is still listed once.
    registry->Unregister<Crate>(c);
    EXPECT_EQ(registry->Get<Crate>(false), (std::vector<Crate*>{c}));
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(registry->Get<Locker>(false).empty());  // never registered: empty, no failure
}

TEST_F(WorldObjectRegistryTest, TheRegistrationTypeDecidesWhatAGetSees) {
    // Both objects are GoldCrates; only the type argument of Register differs. The first is
    // therefore never found as gold, not even with the flag set, since the flag widens a lookup
    // towards derived registrations and does not inspect the object itself.
    GoldCrate* asBase = Make<GoldCrate>("gold registered as a crate");
    GoldCrate* asDerived = Make<GoldCrate>("gold registered as gold");
    registry->Register<Crate>(asBase);
    registry->Register<GoldCrate>(asDerived);
    EXPECT_EQ(registry->Get<GoldCrate>(false), (std::vector<GoldCrate*>{asDerived}));
    EXPECT_EQ(registry->Get<GoldCrate>(true), (std::vector<GoldCrate*>{asDerived}));
    EXPECT_EQ(registry->Get<Crate>(false), (std::vector<Crate*>{asBase}));
    EXPECT_EQ(registry->Get<Crate>(true), (std::vector<Crate*>{asBase, asDerived}));
}

TEST_F(WorldObjectRegistryTest, ADestroyedRegisteredObjectCountsAsAbsent) {
    Crate* c = Make<Crate>("c");
    registry->Register<Crate>(c);
    registry->RegisterBreakableObjectWithId(vexa::UniqueWorldObjectId::Boat, c);
    EXPECT_EQ(registry->GetBreakableWithId<Crate>(vexa::UniqueWorldObjectId::Boat), c);
    engine::Object::Destroy(&c->sceneObject());
    Tick();
    EXPECT_TRUE(registry->Get<Crate>(false).empty());
    EXPECT_EQ(registry->GetBreakableWithId<Crate>(vexa::UniqueWorldObjectId::Boat), nullptr);
    // An id that was never registered gives the same null as one whose object has been destroyed.
    EXPECT_EQ(registry->GetBreakableWithId<Crate>(vexa::UniqueWorldObjectId::Tunnel), nullptr);
}

// Unlike Register, which keeps duplicates, the locker list holds an object once, yet listeners
// hear of both calls.
TEST_F(WorldObjectRegistryTest, ALockerRegisteredTwiceIsKeptOnceButAnnouncedTwice) {
    Locker* l = Make<Locker>("l");
    int announced = 0;
    auto sub = WorldObjectRegistry::ObjectLockerRegistered.Subscribe([&](engine::Component*) { ++announced; });
    registry->RegisterObjectLocker(l);
    registry->RegisterObjectLocker(l);
    EXPECT_EQ(registry->GetObjectLockers<Locker>().size(), 1u);
    EXPECT_EQ(announced, 2);
}

TEST_F(WorldObjectRegistryTest, PointsRegisterThemselvesAndTrackThePlayer) {
    auto* point = Make<vexa::PointOfInterest>("poi");
    EXPECT_EQ(registry->GetPointOfInterest(point->id()), point);
    // The point was made without any fields, so it carries its default id, BaseNestPOI, and no
    // other id finds it.
    EXPECT_EQ(registry->GetPointOfInterest(vexa::PointOfInterestId::BurningSwampPipePOI), nullptr);
    std::vector<vexa::PointOfInterestId> entered;
    auto sub = vexa::PointOfInterest::PointOfInterestEntered.Subscribe(
        [&](vexa::PointOfInterestId id) { entered.push_back(id); });
    EXPECT_FALSE(point->PlayerInTrigger());
    point->PlayerEntered();
    EXPECT_TRUE(point->PlayerInTrigger());
    point->PlayerLeft();
    EXPECT_FALSE(point->PlayerInTrigger());
    // A single entry shows that entering raises the event and leaving does not.
    EXPECT_EQ(entered, (std::vector<vexa::PointOfInterestId>{vexa::PointOfInterestId::BaseNestPOI}));

    auto* unique = Make<vexa::UniquePoint>("tractor stop");
    EXPECT_EQ(registry->Get<vexa::UniquePoint>(false).size(), 1u);
    // No Unregister is called here: destroying the point is enough to take it out of the registry.
    engine::Object::Destroy(&unique->sceneObject());
    Tick();
    EXPECT_TRUE(registry->Get<vexa::UniquePoint>(false).empty());
}

TEST_F(WorldObjectRegistryTest, DestroyingTheRegistryEmptiesIt) {
    Crate* c = Make<Crate>("c");
    registry->Register<Crate>(c);
    engine::Object::Destroy(&registry->sceneObject());
    Tick();
    EXPECT_EQ(WorldObjectRegistry::Instance(), nullptr);  // never handed out once destroyed
}

}  // namespace
