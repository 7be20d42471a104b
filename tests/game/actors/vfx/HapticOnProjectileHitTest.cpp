// A pulse when a projectile ends close enough to the player, and none when it ends far away.
#include "game/actors/vfx/HapticOnProjectileHit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/core/IGameSettings.h"
#include "game/actors/player/Player.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/core/config/GameResources.h"
#include "platform/Haptics.h"
#include "platform/RecordingHaptics.h"
#include "tests/game/actors/areas/AreaTesting.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// All switches are fixed to on, so the silence expected from the far hit has to come from the
// distance and not from a setting.
class HapticsOn : public IGameSettings {
public:
    bool IsMusicEnabled() const override { return true; }
    bool IsSoundEnabled() const override { return true; }
    bool IsHapticEnabled() const override { return true; }
};

// Adds settings to the test services. The pointer is null until SetUp fills it, and the services
// do not own what it points to.
class HapticServices : public TestServices {
public:
    HapticsOn* settings = nullptr;
    IGameSettings* GameSettings() const override { return settings; }
};

class HapticOnProjectileHitTest : public AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        // Without gravity nothing drifts from the spot where a test puts it, which keeps the
        // distances below exact.
        engine::Physics::SetGravity(engine::Vector3(0));
        // The fixture keeps its own share of the recorder, so a test can read the pulses after
        // handing it over.
        platform::Haptics::Set(haptics);
        // The threshold of 10 is what the test's two distances straddle. The haptic component
        // names the projectile on the same object as the one it watches.
        Write("templates/Dart.json", R"({"objects": [{"id": 1, "name": "Dart", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
            {"type": "Projectile"},
            {"type": "HapticOnProjectileHit", "fields": {"_projectile": {"object": 1, "component": "Projectile"},
                "_distanceToPlayerThreshold": 10, "_hapticStrength": "High"}}]}]})");
        Write(
            "assets/templates.json",
            R"({"type": "TemplatesDatabase", "fields": {"_projectiles": {"Dart": {"template": "templates/Dart.json"}}}})");
        // The resources name the template database, which names the dart's template by path. All
        // three files are written before the load that starts from this one.
        Write("assets/resources.json",
              R"({"type": "GameResources", "fields": {"_templatesDatabase": {"asset": "assets/templates.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        auto* hapticServices = engine::SceneObject::Create("HapticGame")->AddComponent<HapticServices>();
        hapticServices->settings = &settings;
        // Pools and texts are shared with the services of the base fixture. Resources and level
        // are this test's own.
        hapticServices->pools = services->pools;
        hapticServices->texts = services->texts;
        hapticServices->resources = *resources;
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        hapticServices->level = level;
        // The services are complete before they are installed, so the player and the darts made
        // later meet the settings, resources and level set above.
        The::Init(hapticServices);
        player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        level->player = engine::Ref<Player>(player);
    }

    // A dart that ends where it is made, on a target standing there.
    void DartEndsAt(engine::Vector3 where) {
        // The target stands at the dart's own starting point, so the dart has something to hit
        // without having to travel.
        Body(where);
        Projectile* dart = Projectile::Create(Projectile::Type::Dart, where, engine::Vector3(0, 0, 1));
        ASSERT_NE(dart, nullptr);
        dart->Init(where, AttackInfo(1, nullptr), {1 << kEnemyLayer}, false);
        // The dart's end is polled for over a limited number of frames, so a dart that keeps
        // flying fails here and not in a later pulse check.
        EXPECT_TRUE(PollUntil(
            "the dart has ended", [dart] { return !dart->InFlight(); }, Poll::Frames(10, 0.05)));
    }

    std::shared_ptr<platform::RecordingHaptics> haptics = std::make_shared<platform::RecordingHaptics>();
    HapticsOn settings;
    TestLevel* level = nullptr;
    Player* player = nullptr;
};

TEST_F(HapticOnProjectileHitTest, OnlyAHitWithinReachOfThePlayerPulses) {
    // The player is left where it was created, so these positions serve as distances from it: 12
    // is beyond the threshold of 10 and gives no pulse, 9.5 is within it and gives one.
    DartEndsAt(engine::Vector3(0, 0, 12));
    EXPECT_TRUE(haptics->pulses.empty());
    Tick(0.2);
    DartEndsAt(engine::Vector3(0, 0, 9.5f));
    // Exactly one pulse means the far dart added none later either. The assertion also guards the
    // index below.
    ASSERT_EQ(haptics->pulses.size(), 1u);
    // A strong pulse is the virtual-key one, not the keyboard tap.
    EXPECT_EQ(haptics->pulses[0].feedbackConstant, 1);
}

}  // namespace
}  // namespace vexa::test
