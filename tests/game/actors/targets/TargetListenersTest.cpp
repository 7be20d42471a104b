/*
 * Checks the components that react to a target's hits, poison and death, and to an agent's change
 * of target, by loading one authored scene and then driving it. SetUp writes the sound and
 * animation assets, loads the scene, collects its root objects and readies the wolf's health.
 * Tests then hit, poison or raise events, and read the outcome from the recorded playback, the
 * call counters, the particle effect or the animation layer. The counter on the object Engaged
 * serves both the wolf's death events and the raider's engage events, so its count belongs to
 * whichever of the two a test sets off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/EngageStateChangeEvents.h"
#include "game/actors/bars/Healthbar.h"
#include "game/actors/bars/ProgressBar.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/DamageReceiveAnimator.h"
#include "game/actors/targets/DestructibleTarget.h"
#include "game/actors/targets/DummyTarget.h"
#include "game/actors/targets/OnDeathEvents.h"
#include "game/actors/targets/PlaySoundOnTargetDeath.h"
#include "game/actors/targets/TogglePoison.h"
#include "game/actors/vfx/ReceiveDamageSound.h"
#include "game/core/utils/Colors.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {

// Counts the calls an authored event list makes to it.
class CallCounter : public engine::Component {
public:
    int calls = 0;
    void Count() { ++calls; }
    // The event lists in the scene name this method by the text "Count", so the string here and
    // the "method" entries in kScene have to stay the same.
    static void Reflect(engine::TypeBuilder<CallCounter>& t) { t.Method("Count", &CallCounter::Count); }
};

namespace {

// The scene refers to the component by this string, so it must equal the "type" and "component"
// entries in kScene.
const engine::TypeRegistrar<CallCounter> counterRegistrar("CallCounter");

// Every kind of this family as content authors it: a wolf (an agent with engage events, hit sounds, a hit
// animation, a poison effect, a death sound and death events), a dummy, a crate, and the bars.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Wolf", "components": [
        {"type": "TestTarget", "fields": {"maxHealth": 20, "_priority": "High"}},
        {"type": "ReceiveDamageSound", "fields": {"_sounds": [{"asset": "sounds/thud.json"}],
            "_playerSounds": [{"asset": "sounds/crunch.json"}]}},
        {"type": "AnimationPlayer"},
        {"type": "DamageReceiveAnimator", "fields": {"_hitAnimation": {"asset": "anim/hit.json"},
            "_target": {"object": 1, "component": "TestTarget"},
            "_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "TogglePoison", "fields": {"_target": {"object": 1, "component": "TestTarget"},
            "_poisonEffect": {"object": 2, "component": "ParticleSystem"}}},
        {"type": "PlaySoundOnTargetDeath", "fields": {"_target": {"object": 1, "component": "TestTarget"},
            "_soundOnDeath": {"asset": "sounds/howl.json"}}},
        {"type": "PlaySoundOnTargetDeath", "fields": {"_target": {"object": 1, "component": "TestTarget"},
            "_soundOnDeath": {"asset": "sounds/sting.json"}, "_play3D": false}},
        {"type": "OnDeathEvents", "fields": {"_target": {"object": 1, "component": "TestTarget"},
            "_onDeathEvent": [{"object": 5, "component": "CallCounter", "method": "Count"}]}}]},
    {"id": 2, "name": "PoisonCloud", "parent": 1, "components": [{"type": "ParticleSystem"}]},
    {"id": 3, "name": "Raider", "components": [
        {"type": "HumanAgent"},
        {"type": "EngageStateChangeEvents", "fields": {"_agent": {"object": 3, "component": "AIAgent"},
            "_onEngage": [{"object": 5, "component": "CallCounter", "method": "Count"}],
            "_onDisengage": [{"object": 6, "component": "CallCounter", "method": "Count"}]}}]},
    {"id": 4, "name": "Bystander", "components": [{"type": "ReceiveDamageSound"}]},
    {"id": 5, "name": "Engaged", "components": [{"type": "CallCounter"}]},
    {"id": 6, "name": "Disengaged", "components": [{"type": "CallCounter"}]},
    {"id": 7, "name": "Dummy", "components": [{"type": "DummyTarget", "fields": {"_priority": "Low"}}]},
    {"id": 8, "name": "Crate", "components": [{"type": "DestructibleTarget", "fields": {"_explosionForce": 2}}]},
    {"id": 9, "name": "Bars", "rect": {}, "components": [{"type": "Healthbar"}, {"type": "ProgressBar"}]}
]})";

class TargetListenersTest : public TargetFixture {
protected:
    // The assets are written before the scene is loaded because the scene's fields refer to them
    // by path. The name given to each sound is the word that later appears in the recorded
    // playback strings.
    void SetUp() override {
        TargetFixture::SetUp();
        for (const char* name : {"thud", "crunch", "howl", "sting"})
            Sound(std::string("sounds/") + name + ".json", name);
        Write("anim/clip.json", R"({"type": "AnimationClip", "fields": {"length": 0.5}})");
        Write("anim/hit.json",
              R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/clip.json"}}}})");
        sounds = &RecordSounds();
        auto op = LoadScene("Hunt", kScene);
        // A fatal failure here leaves SetUp at once with the pointers below still null; gtest then
        // skips the test body, so none of them is dereferenced.
        ASSERT_FALSE(op->failed()) << op->error();
        // PoisonCloud is a child of the wolf and takes no slot, so from the raider on an index is
        // two less than the scene id: id 3 is objects[1] and id 9 is objects[7]. Adding or
        // reordering root objects in kScene shifts the indices used in the tests.
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects.push_back(root);
        wolf = objects[0]->GetComponent<TestTarget>();
        raider = objects[1]->GetComponent<AIAgent>();
        engaged = objects[3]->GetComponent<CallCounter>();
        disengaged = objects[4]->GetComponent<CallCounter>();
        // The player is made in code rather than in the scene, and its transform is what gets
        // kept, since that is the form in which an AttackInfo names its attacker.
        player = &engine::SceneObject::Create("Player")->AddComponent<Player>()->transform();
        // An inactive target drops its hits, so without these two calls the wolf would not be
        // ready for the damage the tests deal.
        wolf->InitHealth();
        wolf->ToggleActive(true);
    }

    RecordingPlayback* sounds = nullptr;
    std::vector<engine::SceneObject*> objects;
    TestTarget* wolf = nullptr;
    AIAgent* raider = nullptr;
    CallCounter* engaged = nullptr;
    CallCounter* disengaged = nullptr;
    engine::Transform* player = nullptr;
};

TEST_F(TargetListenersTest, ContentAuthorsEveryKindOfTheFamily) {
    EXPECT_EQ(wolf->TargetPriority(), TargetPriority::High);
    EXPECT_EQ(objects[5]->GetComponent<DummyTarget>()->TargetPriority(), TargetPriority::Low);
    // The crate's fields set no priority, so Medium is the value the component has by itself,
    // while the wolf and the dummy show that an authored one replaces it.
    EXPECT_EQ(objects[6]->GetComponent<DestructibleTarget>()->TargetPriority(), TargetPriority::Medium);
    // Looking the component up by its interface must lead back to the same object, so code that
    // knows just ITargetable reaches the real target.
    EXPECT_EQ(objects[6]->GetComponent<ITargetable>()->Target(), objects[6]->GetComponent<DestructibleTarget>());
    EXPECT_NE(objects[7]->GetComponent<Healthbar>(), nullptr);
    EXPECT_NE(objects[7]->GetComponent<ProgressBar>(), nullptr);
    EXPECT_NE(objects[0]->GetComponent<DamageReceiveAnimator>(), nullptr);
    EXPECT_NE(objects[0]->GetComponent<TogglePoison>(), nullptr);
    EXPECT_NE(objects[1]->GetComponent<EngageStateChangeEvents>(), nullptr);
    // The player's numbers have their own colour.
    EXPECT_EQ(player->sceneObject().GetComponent<Player>()->DamageColor(), Colors::playerDamageColor);
}

TEST_F(TargetListenersTest, HitSoundsPlayWhereTheReceiverStandsAndTheSecondSetOnlyForThePlayer) {
    wolf->TakeDamage(AttackInfo(1, nullptr));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"thud 3D at 0,0,0"});
    // Emptied so that the next comparison covers the second hit alone. With the player as attacker
    // that hit plays the common sound first and the player's sound after it.
    sounds->played.clear();
    wolf->TakeDamage(AttackInfo(1, player));
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"thud 3D at 0,0,0", "crunch 3D at 0,0,0"}));
}

TEST_F(TargetListenersTest, AHitWhosePlayerAttackerIsGoneCountsAsNobodysHit) {
    // A shot still flying when its shooter was destroyed.
    AttackInfo shot(1, player);
    // The shot was built while the player existed and lands a frame after its destruction. The
    // player's sound must stay out, just as with a null attacker.
    engine::Object::Destroy(&player->sceneObject());
    Tick();
    wolf->TakeDamage(shot);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"thud 3D at 0,0,0"});
}

TEST_F(TargetListenersTest, AHitReactionWithoutAReceiverRemovesItself) {
    // The bystander has a damage sound but no target beside it to listen to. One frame is enough
    // for that component to be gone, while the wolf's stays.
    Tick();
    EXPECT_EQ(objects[2]->GetComponent<ReceiveDamageSound>(), nullptr);
    EXPECT_NE(objects[0]->GetComponent<ReceiveDamageSound>(), nullptr);
}

TEST_F(TargetListenersTest, DeathPlaysItsSoundsAndCallsItsEventsOnce) {
    // 50 damage against 20 health kills. The hit sound comes first because the hit is reported
    // before the death; howl leaves _play3D at its default and sounds on the wolf, while sting has
    // it set to false and plays in 2D.
    wolf->TakeDamage(AttackInfo(50, nullptr));
    EXPECT_EQ(engaged->calls, 1);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"thud 3D at 0,0,0", "howl 3D on Wolf", "sting 2D for Wolf"}));
}

TEST_F(TargetListenersTest, DisabledListenersMissTheDeath) {
    objects[0]->GetComponent<OnDeathEvents>()->SetEnabled(false);
    // The wolf carries two of these components, so both have to be switched off. Its
    // ReceiveDamageSound stays enabled, which is why the thud is still recorded.
    for (auto* sound : objects[0]->GetComponents<PlaySoundOnTargetDeath>())
        sound->SetEnabled(false);
    wolf->TakeDamage(AttackInfo(50, nullptr));
    EXPECT_EQ(engaged->calls, 0);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"thud 3D at 0,0,0"});
}

TEST_F(TargetListenersTest, ThePoisonEffectPlaysExactlyWhileThePoisonRuns) {
    auto* effect = objects[0]->transform().GetChild(0)->sceneObject().GetComponent<engine::ParticleSystem>();
    // Stopped and cleared first, so that any emission seen later must come from the poison.
    effect->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    Tick();
    EXPECT_FALSE(effect->isEmitting());
    // Half a second at a quarter-second interval gives hits at 0 and 0.25 s. They take the wolf
    // from 20 to 18 health, so the poison ends by running out and not by killing.
    wolf->TakeDamageOverTime(0.5f, 0.25f, AttackInfo(1, nullptr), 0, 1.0f);
    Tick();
    EXPECT_TRUE(effect->isEmitting());
    Frames(60);
    EXPECT_FALSE(wolf->IsPoisoned());
    EXPECT_FALSE(effect->isEmitting());
}

TEST_F(TargetListenersTest, AHitPlaysTheHitClipOnTheAdditiveMaskedLayerAndRestartsIt) {
    auto* animationPlayer = objects[0]->GetComponent<engine::AnimationPlayer>();
    wolf->TakeDamage(AttackInfo(1, nullptr));
    engine::AnimationLayer& layer = animationPlayer->Layers(DamageReceiveAnimator::kHitLayer);
    EXPECT_TRUE(layer.IsAdditive());
    ASSERT_NE(layer.CurrentState(), nullptr);
    Frames(12);  // 0.2 s of the 0.5 s clip
    // Kept as the mark to beat: after the next hit the time must lie below it, which happens if
    // the clip restarts and not if it simply plays on.
    const float partway = layer.CurrentState()->NormalizedTime();
    EXPECT_GT(partway, 0.0f);
    wolf->TakeDamage(AttackInfo(1, nullptr));
    EXPECT_LT(layer.CurrentState()->NormalizedTime(), partway);  // started over
    // One second, enough for the restarted half-second clip to end and its layer to fade out.
    Frames(60);
    EXPECT_EQ(layer.Weight(), 0.0f);  // faded out after its end
    // A dead target does not flinch.
    wolf->TakeDamage(AttackInfo(100, nullptr));
    Frames(60);
    // Raised by hand because TakeDamage drops a hit on a dead target before any event, so the
    // animator's own check for a living target would never be reached that way.
    wolf->DamageReceived.Raise(AttackInfo(1, nullptr));
    Frames(5);
    EXPECT_EQ(layer.Weight(), 0.0f);
}

TEST_F(TargetListenersTest, EngageEventsFollowTheAgentsTargetAndItsDeathAndAgainAfterARevival) {
    // The raider's events are raised directly, without its own search for targets. The engaged
    // count goes 1, 2, 3 over the test, with a disengagement needed between two engagements.
    raider->TargetChanged.Raise(wolf);
    raider->TargetChanged.Raise(wolf);  // a new target while engaged changes nothing
    EXPECT_EQ(engaged->calls, 1);
    raider->TargetChanged.Raise(nullptr);
    EXPECT_EQ(disengaged->calls, 1);
    raider->TargetChanged.Raise(nullptr);
    EXPECT_EQ(disengaged->calls, 1);
    raider->TargetChanged.Raise(wolf);
    raider->Died.Raise(*raider);
    // Death while engaged counts as a disengagement of its own, the second after the one caused by
    // losing the target.
    EXPECT_EQ(disengaged->calls, 2);
    // The target the dead agent lets go of is no second disengagement, and a revived agent engages again.
    raider->TargetChanged.Raise(nullptr);
    EXPECT_EQ(disengaged->calls, 2);
    // No call revives the agent here; a new target after the death is all it takes to engage
    // again.
    raider->TargetChanged.Raise(wolf);
    EXPECT_EQ(engaged->calls, 3);
}

}  // namespace
}  // namespace vexa::test
