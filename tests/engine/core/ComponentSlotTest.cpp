#include "engine/core/ComponentSlot.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ComponentSlot;
using engine::SceneObject;

class Beacon : public engine::Component {};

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
    Tick();
    EXPECT_EQ(firstAlive.Get(), nullptr) << "a destroyed holder reads as null";
    EXPECT_TRUE(firstAlive.Claim(second)) << "and leaves the slot to the next claim";
    EXPECT_EQ(firstAlive.Get(), second);

    firstAlive.Reset();
    EXPECT_EQ(firstAlive.Get(), nullptr);
}

}  // namespace
