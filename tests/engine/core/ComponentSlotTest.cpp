/*
 * Checks a slot that holds at most one component of a type. Replace puts the newest in, whereas
 * Claim succeeds only when the slot is empty or already held by the caller. Destroying the holder
 * empties the slot, so the next claim can win. The second test drives the same rules through
 * component hooks, with the claim made on waking and the release on destruction.
 */
#include "engine/core/ComponentSlot.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ComponentSlot;
using engine::SceneObject;

class Beacon : public engine::Component {};

// Holds its type's slot as the scene singletons do: claims it as it wakes and gives it up in its destroy hook.
class Lighthouse : public engine::Component {
public:
    // One slot for the whole type, shared by all tests in the process, which is why the test using
    // it starts with a reset.
    static inline ComponentSlot<Lighthouse> slot;
    // Keeps the answer, so a test can later tell a refused component from the holder.
    void Awake() override { claimed = slot.Claim(this); }
    void OnDestroy() override { slot.Release(this); }
    bool claimed = false;
};

// Torn down with the lighthouse: what the slot reads from its own destroy hook.
class Keeper : public engine::Component {
public:
    void OnDestroy() override { seenWhileTornDown = Lighthouse::slot.Get(); }
    static inline Lighthouse* seenWhileTornDown = nullptr;
};

using ComponentSlotTest = vexa::test::EngineFixture;

TEST_F(ComponentSlotTest, ReplaceHandsTheSlotToTheNewestAndClaimKeepsTheFirstAlive) {
    Beacon* first = SceneObject::Create("first")->AddComponent<Beacon>();
    Beacon* second = SceneObject::Create("second")->AddComponent<Beacon>();

    ComponentSlot<Beacon> newest;
    newest.Replace(first);
    newest.Replace(second);
    EXPECT_EQ(newest.Get(), second);

    ComponentSlot<Beacon> firstAlive;
    EXPECT_TRUE(firstAlive.Claim(first));
    EXPECT_TRUE(firstAlive.Claim(first)) << "the holder claiming again keeps it";
    EXPECT_FALSE(firstAlive.Claim(second));
    EXPECT_EQ(firstAlive.Get(), first);

    engine::Object::Destroy(&first->sceneObject());
    // The destroy is carried out during this frame. From here on the first pointer must not be
    // followed, so only the slot is asked.
    Tick();
    EXPECT_EQ(firstAlive.Get(), nullptr) << "a destroyed holder reads as null";
    EXPECT_TRUE(firstAlive.Claim(second)) << "and leaves the slot to the next claim";
    EXPECT_EQ(firstAlive.Get(), second);

    firstAlive.Reset();
    EXPECT_EQ(firstAlive.Get(), nullptr);
}

TEST_F(ComponentSlotTest, ASecondIsRefusedWhileTheFirstLivesAndTheSlotReadsNullFromTheTeardownOn) {
    Lighthouse::slot.Reset();
    SceneObject* object = SceneObject::Create("first");
    Lighthouse* first = object->AddComponent<Lighthouse>();
    // Starts out non-null, so reading null later proves that the keeper's destroy hook really ran
    // and looked at the slot.
    Keeper::seenWhileTornDown = first;
    object->AddComponent<Keeper>();
    Lighthouse* second = SceneObject::Create("second")->AddComponent<Lighthouse>();
    // Read without a tick: the wake hook, and the claim inside it, ran during AddComponent.
    EXPECT_TRUE(first->claimed);
    EXPECT_FALSE(second->claimed);
    EXPECT_EQ(Lighthouse::slot.Get(), first);

    engine::Object::Destroy(object);
    Tick();
    EXPECT_EQ(Keeper::seenWhileTornDown, nullptr) << "a component torn down beside the holder no longer finds it";
    EXPECT_EQ(Lighthouse::slot.Get(), nullptr);
    EXPECT_FALSE(second->claimed) << "a refused one does not take the slot later on its own";
    Lighthouse* third = SceneObject::Create("third")->AddComponent<Lighthouse>();
    EXPECT_TRUE(third->claimed);
    EXPECT_EQ(Lighthouse::slot.Get(), third);

    // The second was refused earlier, so its release, the same call its destroy hook will make,
    // must leave the third in place.
    Lighthouse::slot.Release(second);
    EXPECT_EQ(Lighthouse::slot.Get(), third) << "only the holder's release empties the slot";
}

}  // namespace
