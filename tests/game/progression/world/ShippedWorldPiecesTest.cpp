// The small pieces of the base's world as shipped, cut out of the base scene with what they watch: the gates that
// show a hint or a banner until the player gets there, the splinters of the meat rack, the turret's wreck, and the
// dummy and the triggers that load and stand by.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/DummyTarget.h"
#include "game/actors/targets/Target.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/tweens/TriggerEnterEvents.h"
#include "game/core/tweens/TweenAnimator.h"
#include "game/core/vfx/PoolableVFX.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/world/ObjectLocker.h"
#include "tests/game/progression/breakables/BreakableFixture.h"
#include "tests/support/ShippedBaseCut.h"

namespace vexa::test {
namespace {

class ShippedWorldPiecesTest : public BreakableFixture {
protected:
    void SetUp() override {
        BreakableFixture::SetUp();
        for (const char* path : {"assets/dialogue/Compy.json", "assets/dialogue/sprites/CompyHungry.json",
                                 "assets/dialogue/sprites/CompyHappy.json", "assets/dialogue/sprites/CompySleepy.json"})
            CopyGameContent(path);
    }
    // A game start as the level makes it: the base cut loaded over the stored records, then its gates set up.
    void Start() {
        StartRun(ShippedBaseCut({"BaseBarrier", "MeatRack", "MeatRackSplinters", "Turret", "TurretWreck",
                                 "BarrierLocker", "StrongCrateLocker", "EvolutionLocker", "GearLocker", "SquadLocker",
                                 "Compy", "ComingSoon", "LabCorner", "TrainingDummy"}));
        for (ObjectLocker* locker : WorldObjectRegistry::Instance()->GetObjectLockers())
            locker->Init();
        Frames(2);
    }
    static engine::SceneObject* Named(const std::string& name) {
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
            if (t->sceneObject().name() == name) return &t->sceneObject();
        return nullptr;
    }
    static bool Shown(const std::string& name) {
        const engine::SceneObject* object = Named(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr && object->activeInHierarchy();
    }
    static Target& TargetOf(const std::string& name) { return *Named(name)->GetComponent<Target>(); }
    void Smash(const std::string& name) { TargetOf(name).TakeDamage(AttackInfo(100000, attacker)); }
    static PlayerSave& Stats() { return *Save::Instance().GetData<PlayerSave>(); }
};

// Each stat gate shows its locked look from a start below its threshold and its open look once the stat gets there.
TEST_F(ShippedWorldPiecesTest, EachStatGateOpensWhenThePlayerGetsThere) {
    struct Gate {
        const char* hint;
        bool hintWhileLocked;
        std::function<void(int)> set;
        engine::Event<>& gained;
        int threshold;
    };
    const Gate gates[] = {
        {"BreakPowerSign", true, [](int v) { Stats().SetBreakPower(v); }, Player::BreakPowerGained, 3},
        {"EvolvedBanner", false, [](int v) { Stats().SetEvolution(v); }, Player::EvolutionGained, 1},
        {"GearBanner", false, [](int v) { Stats().SetGearPower(v); }, Player::GearPowerGained, 2},
        {"SquadBanner", false, [](int v) { Stats().SetSquadPower(v); }, Player::SquadPowerChanged, 2},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.hint);
        Stats().SetBreakPower(1);
        Stats().SetEvolution(0);
        Stats().SetGearPower(1);
        Stats().SetSquadPower(0);
        Start();
        EXPECT_EQ(Shown(g.hint), g.hintWhileLocked);
        g.set(g.threshold - 1);
        g.gained.Raise();
        EXPECT_EQ(Shown(g.hint), g.hintWhileLocked);
        g.set(g.threshold);
        g.gained.Raise();
        EXPECT_EQ(Shown(g.hint), !g.hintWhileLocked);
    }
}

TEST_F(ShippedWorldPiecesTest, TheBarriersHintGoesWithTheBarrierForGood) {
    SetBreakPower(10);
    Start();
    EXPECT_TRUE(Shown("BarrierHint"));
    Smash("BaseBarrier");
    EXPECT_FALSE(Shown("BarrierHint"));
    Start();
    EXPECT_FALSE(Shown("BarrierHint")) << "smashed in the last run";
}

TEST_F(ShippedWorldPiecesTest, TheRackSplintersAndTheTurretLeavesItsWreck) {
    SetBreakPower(10);
    Start();
    auto active = [] {
        int count = 0;
        for (const PoolableVFX* vfx : engine::FindObjectsOfType<PoolableVFX>())
            if (vfx->sceneObject().activeInHierarchy() && vfx->sceneObject().name().find("RackSplinters") == 0) ++count;
        return count;
    };
    EXPECT_EQ(active(), 0);
    Smash("MeatRack");
    EXPECT_EQ(active(), 1);

    EXPECT_FALSE(Shown("WreckSmoke"));
    Smash("Turret");
    EXPECT_TRUE(Shown("WreckSmoke"));
}

TEST_F(ShippedWorldPiecesTest, TheDummyTakesEveryHitAndNeverFalls) {
    Start();
    Target& dummy = TargetOf("TrainingDummy");
    ASSERT_NE(dynamic_cast<DummyTarget*>(&dummy), nullptr);
    Smash("TrainingDummy");
    Smash("TrainingDummy");
    EXPECT_TRUE(dummy.IsAlive());
    EXPECT_TRUE(Shown("TrainingDummy"));
    // The triggers that only answer the player stand by without him.
    for (const char* name : {"Compy", "ComingSoon", "LabCorner"})
        EXPECT_TRUE(Shown(name)) << name;
}

// Stepping into the coming-soon corner makes its sign pulse once; anything but the player passes unnoticed.
TEST_F(ShippedWorldPiecesTest, TheComingSoonSignPulsesWhenThePlayerStepsIn) {
    Start();
    engine::SceneObject* corner = Named("ComingSoon");
    ASSERT_NE(corner, nullptr);
    auto* pulse = Named("ComingSoonSign")->GetComponent<TweenAnimator>();
    ASSERT_NE(pulse, nullptr);
    auto* steps = corner->GetComponent<TriggerEnterEvents>();
    ASSERT_NE(steps, nullptr);
    auto visitor = [](int layer) {
        engine::SceneObject* o = engine::SceneObject::Create("Visitor");
        o->SetLayer(layer);
        o->transform().SetPosition({100.0f, 0.0f, 100.0f});
        return o->AddComponent<engine::SphereCollider>();
    };
    steps->OnTriggerEnter(*visitor(7));
    EXPECT_FALSE(pulse->isPlaying());
    steps->OnTriggerEnter(*visitor(6));
    EXPECT_TRUE(pulse->isPlaying());
    Frames(120, 0.01);
    EXPECT_FALSE(pulse->isPlaying()) << "a pulse, not a loop";
}

}  // namespace
}  // namespace vexa::test
