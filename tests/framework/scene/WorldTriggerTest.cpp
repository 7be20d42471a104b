// Trigger volumes made from code, against a small scene of moving spheres: the layer filter, the box and sphere
// shapes, clearing, a paused game and a lost focus.
#include "framework/scene/WorldTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;
using Log = std::vector<std::string>;

// Out of reach of every trigger in these tests; the farthest along x ends at 12.
const Vector3 kAway(20.0f, 0.0f, 0.0f);

// Callbacks write words into one log, and each step hands back what was written during it. A test
// therefore moves a sphere, steps once and compares the whole list, which also catches events that
// should not have come.
class WorldTriggerTest : public EngineFixture {
protected:
    // The radius of 0.25 counts when placing a mover, since it touches a volume before its centre
    // is inside.
    engine::SceneObject* Mover(int layer, const Vector3& position = kAway) {
        engine::SceneObject* mover = engine::SceneObject::Create("Mover " + std::to_string(layer));
        mover->SetLayer(layer);
        mover->transform().SetPosition(position);
        mover->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        return mover;
    }
    // The callbacks capture the fixture, so the trigger must not call them after the fixture is
    // gone.
    void Listen(WorldTrigger& trigger, engine::LayerMask mask) {
        trigger.Setup(
            mask, [this] { log.push_back("enter"); }, [this] { log.push_back("stay"); },
            [this] { log.push_back("exit"); });
    }
    // One frame of exactly one physics step; what the trigger heard.
    Log Step() {
        // Emptied first, so the result holds this step's events only and earlier ones need no
        // clearing by the test.
        log.clear();
        Tick(engine::Time::fixedDeltaTime());
        return log;
    }
    Log log;
};

TEST_F(WorldTriggerTest, TheDefaultMaskHearsOnlyLayerZero) {
    WorldTrigger* trigger = WorldTrigger::CreateSphere(Vector3(0.0f), 1.0f);
    EXPECT_EQ(trigger->mask().value, 1);
    // The trigger's own mask is handed back to it unchanged, so the callbacks are tested with the
    // default filter.
    const engine::LayerMask mask = trigger->mask();
    Listen(*trigger, mask);
    engine::SceneObject* ground = Mover(0);
    engine::SceneObject* enemy = Mover(8);
    // A step with both movers outside, so that the next one sees them come in.
    Step();
    ground->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    enemy->transform().SetPosition(Vector3(-0.5f, 0.0f, 0.0f));
    // Both spheres are now inside, so a single enter, not two, shows that the one on layer 8 was
    // ignored.
    EXPECT_EQ(Step(), Log{"enter"});
    EXPECT_EQ(Step(), Log{"stay"});
    ground->transform().SetPosition(kAway);
    enemy->transform().SetPosition(kAway);
    EXPECT_EQ(Step(), Log{"exit"});
    EXPECT_EQ(Step(), Log{});
}

TEST_F(WorldTriggerTest, EachLayerIsHeardByItsBitInTheMask) {
    // Layer n is heard when bit n of the mask is set. 8448 is 8192 + 256, bits 13 and 8, so layers
    // 13 and 8 are heard and 14 is not. Layer 31 uses the sign bit, which makes the mask negative,
    // so the bit test must look for nonzero and not for greater than zero.
    const struct {
        int layer;
        int mask;
        bool heard;
    } cases[] = {{0, 1, true},    {6, 1 << 6, true}, {6, 1 << 8, false},  {8, 256, true}, {13, 8448, true},
                 {8, 8448, true}, {14, 8448, false}, {31, 1 << 31, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " mask " << c.mask);
        WorldTrigger* trigger = WorldTrigger::CreateBox(Vector3(0.0f), Vector3(2.0f));
        Listen(*trigger, engine::LayerMask{c.mask});
        engine::SceneObject* mover = Mover(c.layer, Vector3(0.0f));
        // The filter is asked directly and then through a physics step, so the two must agree.
        EXPECT_EQ(trigger->IsInLayermask(*mover->GetComponent<engine::SphereCollider>()), c.heard);
        EXPECT_EQ(Step(), c.heard ? Log{"enter"} : Log{});
        // All cases use the same spot and the same log, so a trigger left over from one case would
        // also answer in the next.
        engine::Object::Destroy(&trigger->sceneObject());
        engine::Object::Destroy(mover);
        Step();
    }
}

TEST_F(WorldTriggerTest, TheVolumesHaveTheirShapeAndPlace) {
    // The size is the full extent: 4 along x around 10 covers 8 to 12, and 2 along y covers -1 to
    // 1.
    WorldTrigger* box = WorldTrigger::CreateBox(Vector3(10.0f, 0.0f, 0.0f), Vector3(4.0f, 2.0f, 2.0f));
    EXPECT_EQ(box->sceneObject().name(), "WorldTrigger");
    auto* boxCollider = box->GetComponent<engine::BoxCollider>();
    ASSERT_NE(boxCollider, nullptr);
    EXPECT_TRUE(boxCollider->isTrigger());
    EXPECT_EQ(boxCollider->size(), Vector3(4.0f, 2.0f, 2.0f));
    EXPECT_EQ(box->transform().position(), Vector3(10.0f, 0.0f, 0.0f));
    WorldTrigger* sphere = WorldTrigger::CreateSphere(Vector3(0.0f, 0.0f, 10.0f), 3.0f);
    auto* sphereCollider = sphere->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphereCollider, nullptr);
    EXPECT_TRUE(sphereCollider->isTrigger());
    EXPECT_FLOAT_EQ(sphereCollider->radius(), 3.0f);

    Listen(*box, engine::LayerMask{1});
    engine::SceneObject* mover = Mover(0, Vector3(11.5f, 0.0f, 0.0f));
    EXPECT_EQ(Step(), Log{"enter"}) << "inside the long side";
    // The mover's lowest point is 1.5 - 0.25 = 1.25, above the box's top at 1. The same distance
    // along x was still inside.
    mover->transform().SetPosition(Vector3(10.0f, 1.5f, 0.0f));
    EXPECT_EQ(Step(), Log{"exit"}) << "past the short side";
}

TEST_F(WorldTriggerTest, ClearedCallbacksDoNothingEvenFromInsideACallback) {
    WorldTrigger* trigger = WorldTrigger::CreateSphere(Vector3(0.0f), 1.0f);
    trigger->Setup(
        engine::LayerMask{1},
        [this, trigger] {
            log.push_back("enter");
            // Clears the callbacks while one of them is running. The line after it still uses the
            // captured fixture, so the running callable has to outlive its own removal.
            trigger->Clear();
            log.push_back("still here");
        },
        [this] { log.push_back("stay"); }, [this] { log.push_back("exit"); });
    engine::SceneObject* mover = Mover(0, Vector3(0.0f));
    EXPECT_EQ(Step(), (Log{"enter", "still here"}));
    // The mover is still inside and leaves afterwards, yet neither a stay nor an exit may be
    // heard.
    EXPECT_EQ(Step(), Log{});
    mover->transform().SetPosition(kAway);
    EXPECT_EQ(Step(), Log{});
}

TEST_F(WorldTriggerTest, APausedGameHoldsTheCallbacksUntilItResumes) {
    WorldTrigger* trigger = WorldTrigger::CreateSphere(Vector3(0.0f), 1.0f);
    Listen(*trigger, engine::LayerMask{1});
    engine::SceneObject* mover = Mover(0);
    Step();
    GameTime::SetTimeScale(0.0f);
    mover->transform().SetPosition(Vector3(0.0f));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Step(), Log{}) << "no physics step while paused";
    GameTime::SetTimeScale(1.0f);
    // The move made during the pause is noticed by the first physics step after it, so the enter
    // is late but not lost.
    EXPECT_EQ(Step(), Log{"enter"});
    GameTime::SetTimeScale(0.0f);
    // The same for leaving: the exit waits for the time scale to return.
    mover->transform().SetPosition(kAway);
    EXPECT_EQ(Step(), Log{});
    GameTime::SetTimeScale(1.0f);
    EXPECT_EQ(Step(), Log{"exit"});
}

TEST_F(WorldTriggerTest, ALostFocusChangesNothingInside) {
    WorldTrigger* trigger = WorldTrigger::CreateSphere(Vector3(0.0f), 1.0f);
    Listen(*trigger, engine::LayerMask{1});
    Mover(0, Vector3(0.0f));
    EXPECT_EQ(Step(), Log{"enter"});
    engine::Engine::Instance().RaiseFocus(false);
    // Neither losing nor regaining focus may produce an exit or a second enter while the mover
    // stays put.
    EXPECT_EQ(Step(), Log{"stay"});
    engine::Engine::Instance().RaiseFocus(true);
    EXPECT_EQ(Step(), Log{"stay"});
}

}  // namespace
}  // namespace vexa::test
