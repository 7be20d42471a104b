/*
 * Checks that a hit on the level's player runs the list of calls authored in a template, and that
 * disabling the component stops it. The template names a component and a method by text, the test
 * registers that component for reflection, and its counter shows how often the list ran. The level
 * and its player are in place before the template is instantiated, since the template itself names
 * no player.
 */
#include "game/actors/vfx/PlayerDamageReceivedCallback.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/level/ILevelServices.h"
#include "tests/game/actors/player/PlayerTesting.h"
#include "tests/game/core/level/TestLevel.h"

namespace vexa::test {
namespace {

// Stands in as the target of the authored call. Reflect exposes the method under the name the
// template uses.
class DamageFlash : public engine::Component {
public:
    void Flash() { ++flashes; }
    int flashes = 0;
    static void Reflect(engine::TypeBuilder<DamageFlash>& t) { t.Method("Flash", &DamageFlash::Flash); }
};
// Registers the type name during static initialisation, before a test loads the template that asks
// for it.
const engine::TypeRegistrar<DamageFlash> flashRegistrar("DamageFlash");

class PlayerDamageReceivedCallbackTest : public PlayerFixture {};

TEST_F(PlayerDamageReceivedCallbackTest, EveryHitOnTheLevelsPlayerRunsTheListWhileEnabled) {
    ConfigServices& services = StartGameServices();
    auto* level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    services.level = level;
    ASSERT_NE(MakePlayer(), nullptr);
    InitPlayer();
    level->player = player;
    Write("templates/flash.json", R"({"objects": [{"id": 1, "name": "Flash", "components": [
        {"type": "DamageFlash"},
        {"type": "PlayerDamageReceivedCallback", "fields": {"_damageReceiveCallback": [
          {"object": 1, "component": "DamageFlash", "method": "Flash"}]}}]}]})");
    auto loaded = engine::Assets::LoadTemplate("templates/flash.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* flash = engine::Instantiate(**loaded);
    auto* flashes = flash->GetComponent<DamageFlash>();

    player->TakeDamage(AttackInfo(5, nullptr));
    player->TakeDamage(AttackInfo(0, nullptr));  // a hit for nothing is still a hit
    EXPECT_EQ(flashes->flashes, 2);
    // The count has to stay at 2 through the third hit, although that hit deals damage like the
    // first.
    flash->GetComponent<PlayerDamageReceivedCallback>()->SetEnabled(false);
    player->TakeDamage(AttackInfo(5, nullptr));
    EXPECT_EQ(flashes->flashes, 2);
}

}  // namespace
}  // namespace vexa::test
