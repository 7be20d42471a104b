/*
 * Takes a trap from the step that sets it off, through its warning, to the single blast that
 * removes it. `SetUp` writes the marker and blast templates, loads one scene and brings the
 * targets to life, one of them made inactive again. `StepIn` puts a walker on the trigger for one
 * physics step, and the tests then run past the half-second delay. Objects that may outlive the
 * trap, or go with it, are held through `Ref`, so that a test can ask whether they still exist.
 */
#include "game/actors/hazards/TriggerTrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/anim/FromToScale.h"
#include "game/actors/hazards/AttackIndicator.h"
#include "game/core/vfx/Blinker.h"
#include "game/core/vfx/PoolableVFX.h"
#include "tests/game/actors/hazards/HazardFixture.h"

namespace vexa::test {
namespace {

// A trap on layer 8's walkers with a radius of 2 and half a second of delay. In reach: a victim with two colliders,
// a target of another layer (standing on the trigger) and a dead one; out of reach: a bystander. Two walkers wait
// off the trap, one of each layer.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Trap", "components": [
        {"type": "SphereCollider", "fields": {"radius": 1, "isTrigger": true}},
        {"type": "TriggerTrap", "fields": {"_damageRadius": 2, "_trapDelay": 0.5, "_damage": 30, "_targetLayers": 256,
            "_damageVfx": {"template": "templates/boom.json"}, "_trapIndicator": {"template": "templates/marker.json"},
            "_triggerVisual": {"object": 2}, "_trapVisuals": [{"object": 3, "component": "TrapVisual"}],
            "_triggerSoundEffect": {"asset": "sounds/trap.json"}}}]},
    {"id": 2, "name": "Plate", "parent": 1},
    {"id": 3, "name": "Spikes", "parent": 1, "transform": {"position": [0, 0.5, 0]}, "components": [
        {"type": "FromToScale", "enabled": false, "fields": {"from": {"x": 0, "y": 0, "z": 0},
                                                          "to": {"x": 1, "y": 1, "z": 1}}},
        {"type": "Blinker"},
        {"type": "TrapVisual", "fields": {"_scaleAnimation": {"object": 3, "component": "FromToScale"},
                                          "_blinker": {"object": 3, "component": "Blinker"}}}]},
    {"id": 4, "name": "Victim", "layer": 8, "transform": {"position": [1.6, 0, 0]}, "components": [
        {"type": "TestTarget"}, {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 2, "z": 1}}}]},
    {"id": 5, "name": "Other Layer", "transform": {"position": [-1, 0, 0]}, "components": [
        {"type": "TestTarget"}, {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
    {"id": 6, "name": "Dead", "layer": 8, "transform": {"position": [0, 0, 1.6]}, "components": [
        {"type": "TestTarget"}, {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
    {"id": 7, "name": "Bystander", "layer": 8, "transform": {"position": [5, 0, 0]}, "components": [
        {"type": "TestTarget"}, {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
    {"id": 8, "name": "Walker", "layer": 8, "transform": {"position": [0, 0, -4]}, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.3}}]},
    {"id": 9, "name": "Stranger", "transform": {"position": [3, 0, -4]}, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.3}}]}
]})";

// Distances in the scene are chosen with care. The victim and the dead target have colliders that
// start 1.6 - 0.5 = 1.1 from the centre: outside the trigger's radius of 1, so they do not set the
// trap off themselves, but inside the damage radius of 2. The bystander's starts at 4.5. Moving or
// enlarging any of them can change what a test proves.
class TriggerTrapTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        Write("templates/marker.json",
              R"({"objects": [{"id": 1, "name": "Marker", "components": [{"type": "AttackIndicator"}]}]})");
        Write("templates/boom.json", R"({"objects": [{"id": 1, "name": "Boom", "components": [
              {"type": "ParticleSystem"}, {"type": "PoolableVFX"}]}]})");
        // Recording starts before the scene is loaded, and the files the scene names by path are
        // written before it too.
        sounds = &RecordSounds();
        Sound("sounds/trap.json", "Trap");
        ASSERT_TRUE(LoadHazards(kScene));
        trap = Find("Trap")->GetComponent<TriggerTrap>();
        victim = Live("Victim");
        otherLayer = Live("Other Layer");
        dead = Live("Dead");
        bystander = Live("Bystander");
        // `Live` has just made it active with full health. Switching it off makes it a target that
        // cannot be hit, while its health stays at 100 and would show a wrong hit.
        dead->ToggleActive(false);
    }
    // Moves the walker onto the trap's trigger for the next physics step to find.
    void StepIn(const std::string& walker) {
        // The walker's centre lies 1 m from the trap's, on the edge of the trigger, and its radius
        // of 0.3 makes the two overlap.
        Find(walker)->transform().SetPosition(engine::Vector3(0, 0, -1));
        Tick(engine::Time::fixedDeltaTime());
    }
    static std::vector<PoolableVFX*> Effects() {
        std::vector<PoolableVFX*> active;
        for (PoolableVFX* vfx : engine::FindObjectsOfType<PoolableVFX>()) {
            // Effects with no template set are left out, so the result is not simply the number of
            // `PoolableVFX` objects present.
            if (vfx->Template() != nullptr) active.push_back(vfx);
        }
        return active;
    }

    RecordingPlayback* sounds = nullptr;
    TriggerTrap* trap = nullptr;
    Target* victim = nullptr;
    Target* otherLayer = nullptr;
    Target* dead = nullptr;
    Target* bystander = nullptr;
};

TEST_F(TriggerTrapTest, OnlyAWalkerOfItsLayersSetsTheTrapOff) {
    // The stranger stands on the same spot that the walker will take, so the layer is the only
    // thing that differs between the two steps.
    StepIn("Stranger");
    EXPECT_FALSE(trap->IsTriggered());
    EXPECT_TRUE(Find("Plate")->activeSelf());
    StepIn("Walker");
    EXPECT_TRUE(trap->IsTriggered());
    EXPECT_FALSE(Find("Plate")->activeSelf());
}

TEST_F(TriggerTrapTest, ATriggeredTrapWarnsThenHitsEachViableTargetInReachOnceAndGoes) {
    StepIn("Walker");
    AttackIndicator* indicator = Find("Trap")->GetComponentInChildren<AttackIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The marker is a child of the trap now, but it has to survive the trap's removal. The
    // reference allows that to be checked at the end, where a plain pointer could dangle.
    const engine::Ref<AttackIndicator> kept(indicator);
    EXPECT_NEAR(indicator->activeTimer(), 0.5f, 0.025f);  // the delay, less the frame that set it off
    // The marker is scaled to the damage radius of 2, so it shows the reach of the blast and not
    // the smaller trigger.
    EXPECT_FLOAT_EQ(indicator->transform().localScale().x, 2.0f);
    EXPECT_TRUE(Find("Spikes")->GetComponent<FromToScale>()->enabled());
    EXPECT_TRUE(Find("Spikes")->GetComponent<Blinker>()->IsBlinking());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"Trap 3D at 0,0,0"});

    Find("Walker")->transform().SetPosition(engine::Vector3(0, 0, -4));
    StepIn("Walker");  // later walkers change nothing
    // This stops short of the half-second delay, and the next run of 0.2 s goes past it. Together
    // they show that the damage comes with the blast and not with the step.
    Run(0.36);
    EXPECT_EQ(victim->CurrentHealth(), 100);
    Run(0.2);
    // Two of the victim's colliders are in reach; it is hit once.
    EXPECT_EQ(victim->CurrentHealth(), 70);
    EXPECT_EQ(otherLayer->CurrentHealth(), 100);
    EXPECT_EQ(dead->CurrentHealth(), 100);
    EXPECT_EQ(bystander->CurrentHealth(), 100);
    // One effect for the whole blast, however many colliders were in reach.
    std::vector<PoolableVFX*> effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(effects[0]->transform().position().y, 0.5f);  // at the spikes
    // The trap is removed by the end of this tick, so `trap` and the trap's children must not be
    // used below.
    Tick();
    EXPECT_EQ(engine::FindObjectsOfType<TriggerTrap>().size(), 0u);
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_FALSE(kept.Get()->sceneObject().activeSelf());  // back in its pool
}

TEST_F(TriggerTrapTest, AMarkerStillCountingWhenTheTrapFiresIsNotDestroyedWithIt) {
    StepIn("Walker");
    const engine::Ref<AttackIndicator> marker(Find("Trap")->GetComponentInChildren<AttackIndicator>());
    ASSERT_NE(marker.Get(), nullptr);
    // Set right after the step, this outlasts the trap, which fires at about 0.5 s. A marker still
    // parented to the trap at that moment would be destroyed along with it.
    marker.Get()->SetDisappearDelay(1.0f);  // a frame's rounding is enough to outlast the trap
    Run(0.6);
    Tick();
    ASSERT_NE(marker.Get(), nullptr);
    EXPECT_TRUE(marker.Get()->sceneObject().activeSelf());
    // About 1.1 s have passed since the delay was set, which is beyond its 1 s.
    Run(0.5);
    EXPECT_FALSE(marker.Get()->sceneObject().activeSelf());  // its own timer sends it back to its pool
}

TEST_F(TriggerTrapTest, AVictimThatLeftInTimeIsSpared) {
    StepIn("Walker");
    // The victim was in reach when the trap was set off and is gone before it fires. Targets are
    // thus gathered at the blast, not at the trigger.
    Find("Victim")->transform().SetPosition(engine::Vector3(10, 0, 0));
    Run(0.6);
    EXPECT_EQ(victim->CurrentHealth(), 100);
    EXPECT_EQ(Effects().size(), 1u);  // it fires all the same
}

}  // namespace
}  // namespace vexa::test
