/*
 * Loads a small scene of targets and reaction components, hits the targets and checks what the hit
 * sets off: a shown child object, a pooled spark, sounds and a blink. A hit goes in through
 * TakeDamage on a target, and the reactions on the same object answer it. The attacker's position
 * decides where the spark appears, and a Player component on the attacker adds a further sound.
 * The last tests cover reactions whose receiver goes away or was never there. A target needs its
 * health set and has to be made active before it is hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/IDamageReceiver.h"
#include "game/actors/targets/ReceiveDamageCallback.h"
#include "game/actors/vfx/DamageBlinker.h"
#include "game/actors/vfx/ReceiveDamageAnim.h"
#include "game/actors/vfx/ReceiveDamageEffect.h"
#include "game/core/vfx/Blinker.h"
#include "game/core/vfx/PoolableVFX.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {
namespace {

// A crate of radius 1 at the origin with every hit reaction of the effects family, its crack shown by a hit.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Crate", "components": [
        {"type": "TestTarget", "fields": {"maxHealth": 10, "_collider": {"object": 1, "component": "SphereCollider"}}},
        {"type": "SphereCollider", "fields": {"radius": 1}},
        {"type": "Blinker"},
        {"type": "ReceiveDamageAnim", "fields": {"_damageAnim": {"object": 2}}},
        {"type": "ReceiveDamageEffect", "fields": {"_damageVfxTemplate": {"template": "templates/spark.json"},
            "_damageSound": {"asset": "sounds/thud.json"}, "_damageSound2": {"asset": "sounds/ring.json"},
            "_damageByPlayerSound": {"asset": "sounds/crunch.json"}}},
        {"type": "DamageBlinker", "fields": {"_blinker": {"object": 1, "component": "Blinker"}}}]},
    {"id": 2, "name": "Crack", "parent": 1, "active": false},
    {"id": 3, "name": "Loner", "components": [{"type": "DamageBlinker"}, {"type": "ReceiveDamageEffect"}]},
    {"id": 4, "name": "Post", "components": [
        {"type": "TestTarget", "fields": {"maxHealth": 10, "_collider": {"object": 4, "component": "SphereCollider"}}},
        {"type": "SphereCollider", "fields": {"radius": 1}},
        {"type": "ReceiveDamageEffect", "fields": {"_damageVfxTemplate": {"template": "templates/spark.json"},
            "_damageSound": {"asset": "sounds/thud.json"}}}]}
]})";

// Builds the scene anew for each test and readies only the crate. A test that hits the post has to
// ready it itself.
class HitReactionsTest : public TargetFixture {
protected:
    void SetUp() override {
        TargetFixture::SetUp();
        // The scene refers to these sounds and to the spark template by path, so the files are
        // written before it is loaded.
        for (const char* name : {"thud", "ring", "crunch"})
            Sound(std::string("sounds/") + name + ".json", name);
        // The spark plays once for half a second and does not loop. PoolableVFX is also the type
        // by which the tests find it.
        Write("templates/spark.json", R"({"objects": [{"id": 1, "name": "Spark", "components": [
            {"type": "ParticleSystem", "fields": {"main": {"duration": 0.5, "loop": false, "stopAction": "Callback"}}},
            {"type": "PoolableVFX"}]}]})");
        sounds = &RecordSounds();
        auto op = LoadScene("Yard", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // The roots are the crate, the loner and the post, at indexes 0, 1 and 2. The crack is the
        // crate's child and so is not among them, which makes three.
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects.push_back(root);
        ASSERT_EQ(objects.size(), 3u);
        crate = objects[0]->GetComponent<TestTarget>();
        crate->InitHealth();
        crate->ToggleActive(true);
        attacker = engine::SceneObject::Create("Raider");
        // Placed off the crate along +x, so the side of the crate facing the attacker is known:
        // the point (1, 0, 0).
        attacker->transform().SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    }

    // Looks for an effect that is active in the hierarchy, so an inactive instance does not count
    // as a shown spark. Gives null when there is none.
    PoolableVFX* Spark() const {
        for (PoolableVFX* vfx : engine::FindObjectsOfType<PoolableVFX>())
            if (vfx->sceneObject().activeInHierarchy()) return vfx;
        return nullptr;
    }

    RecordingPlayback* sounds = nullptr;
    std::vector<engine::SceneObject*> objects;
    TestTarget* crate = nullptr;
    engine::SceneObject* attacker = nullptr;
};

TEST_F(HitReactionsTest, AHitShowsTheCrackAndPutsTheEffectWhereTheHitMetTheSurfaceWithItsSounds) {
    ASSERT_EQ(objects[0]->transform().childCount(), 1);
    // The pointer is fetched through the parent, which reaches the child even while it is
    // inactive.
    engine::SceneObject* crack = &objects[0]->transform().GetChild(0)->sceneObject();
    EXPECT_FALSE(crack->activeSelf());
    crate->TakeDamage(AttackInfo(2, &attacker->transform()));
    EXPECT_TRUE(crack->activeSelf());
    PoolableVFX* spark = Spark();
    ASSERT_NE(spark, nullptr);
    // The crate has radius 1 at the origin and the attacker stands at x = 5, so the surface point
    // toward the attacker is x = 1, y = 0. A spark at the crate's centre would give x = 0.
    EXPECT_NEAR(spark->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(spark->transform().position().y, 0.0f, 1e-4f);
    // Both general sounds play, in this order, on the spark and not on the crate. The crate's
    // third sound is absent because this attacker has no Player component.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"thud 3D on Spark", "ring 3D on Spark"}));
}

TEST_F(HitReactionsTest, APlayersHitAddsItsOwnSound) {
    // This component is all that differs from the hit in the previous test, so the added "crunch"
    // comes from it alone.
    attacker->AddComponent<Player>();
    crate->TakeDamage(AttackInfo(2, &attacker->transform()));
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"thud 3D on Spark", "ring 3D on Spark", "crunch 3D on Spark"}));
}

// Sound slots left empty are no sound: the spark shows, the one sound set plays, and nothing warns, also for the
// player's blow.
TEST_F(HitReactionsTest, AReactionWithOneSoundSetPlaysItAndWarnsOfNoOther) {
    auto* post = objects[2]->GetComponent<TestTarget>();
    post->InitHealth();
    post->ToggleActive(true);
    attacker->AddComponent<Player>();
    // Clears what loading and setup may have logged, so the comparison below covers only the blow.
    ClearLog();
    post->TakeDamage(AttackInfo(2, &attacker->transform()));
    EXPECT_NE(Spark(), nullptr);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"thud 3D on Spark"}));
    EXPECT_EQ(Logged(), std::vector<std::string>{});
}

TEST_F(HitReactionsTest, EveryHitBlinksAndAKillingHitEndsAnEndlessBlinkFirst) {
    auto* blinker = objects[0]->GetComponent<Blinker>();
    // A hit for no damage still starts a blink.
    crate->TakeDamage(AttackInfo(0, &attacker->transform()));
    EXPECT_TRUE(blinker->IsBlinking());
    // Ends that first blink, so the checks below see the endless one and not a leftover.
    blinker->ClearBlink();
    BlinkSettings endless;
    // A loop count of -1 repeats without end.
    endless.loopCount = -1;
    blinker->Blink(&endless);
    // An endless blink holds while the crate can still be hit...
    crate->TakeDamage(AttackInfo(1, &attacker->transform()));
    EXPECT_TRUE(blinker->IsBlinking());
    // Five seconds is the same wait that ends the short blink further down, so the two outcomes
    // can be compared directly.
    Tick(5.0);
    EXPECT_TRUE(blinker->IsBlinking());
    // ...and gives way to one short blink on the killing hit.
    crate->TakeDamage(AttackInfo(100, &attacker->transform()));
    // The crate had at most 10 health, so 100 kills it. It must still be blinking at this point:
    // stopping the endless blink without starting the short one would fail here.
    ASSERT_TRUE(blinker->IsBlinking());
    Tick(5.0);
    EXPECT_FALSE(blinker->IsBlinking());
}

// A reaction that shows which receiver it follows.
class ReceiverProbe : public ReceiveDamageCallback {
public:
    using ReceiveDamageCallback::Receiver;
    // Counts the hits passed on by the receiver, so a test can tell a quiet reaction from one that
    // was still called.
    int hits = 0;

protected:
    void OnDamageReceived(const IAttackInfoProvider&) override { ++hits; }
};

TEST_F(HitReactionsTest, AReactionWhoseReceiverIsDestroyedReadsNoneAndStaysQuiet) {
    auto* probe = objects[0]->AddComponent<ReceiverProbe>();
    // The probe is added after the target and finds it on the same object. The cast makes both
    // sides pointers to the interface.
    ASSERT_EQ(probe->Receiver(), static_cast<IDamageReceiver*>(crate));
    crate->TakeDamage(AttackInfo(1, &attacker->transform()));
    EXPECT_EQ(probe->hits, 1);
    // Only the target component is destroyed; its object and the reactions on it stay. The tick
    // below lets the destruction take effect.
    engine::Object::Destroy(crate);
    Tick();
    // The probe must read null here and not a pointer to the destroyed target.
    EXPECT_EQ(probe->Receiver(), nullptr);
    EXPECT_EQ(probe->hits, 1);
    Frames(3);
    // A reaction that loses its receiver later stays on the object, unlike one that never had a
    // receiver, which the next test covers.
    EXPECT_NE(objects[0]->GetComponent<DamageBlinker>(), nullptr);
}

TEST_F(HitReactionsTest, ReactionsWithoutAReceiverRemoveThemselves) {
    Tick();
    // The loner carries two reactions but no target, and both are gone after one tick. The crate's
    // blinker, which has a target beside it, is kept.
    EXPECT_EQ(objects[1]->GetComponent<DamageBlinker>(), nullptr);
    EXPECT_EQ(objects[1]->GetComponent<ReceiveDamageEffect>(), nullptr);
    EXPECT_NE(objects[0]->GetComponent<DamageBlinker>(), nullptr);
}

}  // namespace
}  // namespace vexa::test
