// The break power-up's particles and slash colour on the player: on from the first frame while the power-up lasts,
// or, with the remote switch on, only during each break swing; and never reached once gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/powerups/PowerUpEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/vfx/BreakActionEvents.h"
#include "game/core/vfx/ParticleEffectsOnPowerUp.h"
#include "game/core/vfx/SlashColorOnPowerUp.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// The player's break action as far as the effects see it.
class TestBreakAction : public engine::Component, public BreakActionEvents {
public:
    static void Reflect(engine::TypeBuilder<TestBreakAction>&) {}
};
const engine::TypeRegistrar<TestBreakAction> registrar("TestBreakAction");

// Two aura systems (the second with a child system), both off and hidden as authored, and a red-on-white slash.
constexpr const char* kPlayer = R"({"objects": [
    {"id": 1, "name": "Player", "components": [
        {"type": "TestBreakAction"},
        {"type": "ParticleEffectsOnPowerUp", "fields": {"_playerBreakAction": {"object": 1, "component": "TestBreakAction"},
            "_particlesEffects": [{"object": 2, "component": "ParticleSystem"}, {"object": 3, "component": "ParticleSystem"}]}},
        {"type": "SlashColorOnPowerUp", "fields": {"_playerBreakAction": {"object": 1, "component": "TestBreakAction"},
            "_slashParticles": [{"object": 5, "component": "ParticleSystem"}],
            "_defaultSlashColor": {"r": 1, "g": 1, "b": 1, "a": 1}, "_slashColorOnBreakPowerUp": {"r": 1, "g": 0, "b": 0, "a": 1}}}]},
    {"id": 2, "name": "Hands", "parent": 1, "active": false, "components": [
        {"type": "ParticleSystem", "fields": {"main": {"loop": false, "playOnAwake": false}}}]},
    {"id": 3, "name": "Tail", "parent": 1, "active": false, "components": [
        {"type": "ParticleSystem", "fields": {"main": {"loop": false, "playOnAwake": false}}}]},
    {"id": 4, "name": "TailSparks", "parent": 3, "components": [
        {"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]},
    {"id": 5, "name": "Slash", "parent": 1, "components": [
        {"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false, "startColor": {"r": 0, "g": 0, "b": 1, "a": 1}}}}]}
]})";

class PowerUpEffectsTest : public ContentFixture {
protected:
    void TearDown() override {
        Remote::Config().breakDamageEffectOnlyOnAction = 0;
        ContentFixture::TearDown();
    }

    void Load() {
        Write("templates/player.json", kPlayer);
        auto loaded = engine::Assets::LoadTemplate("templates/player.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        player = engine::Instantiate(**loaded);
        ASSERT_NE(player, nullptr);
        action = player->GetComponent<TestBreakAction>();
        engine::Transform& p = player->transform();
        hands = p.GetChild(0)->sceneObject().GetComponent<engine::ParticleSystem>();
        tail = p.GetChild(1)->sceneObject().GetComponent<engine::ParticleSystem>();
        sparks = p.GetChild(1)->GetChild(0)->sceneObject().GetComponent<engine::ParticleSystem>();
        slash = p.GetChild(2)->sceneObject().GetComponent<engine::ParticleSystem>();
    }

    // "on": every aura system shown, looping and emitting (the child too) and the slash red; "off": shown but no
    // longer emitting nor looping and the slash white; "authored": as loaded.
    std::string State() const {
        const bool shown = hands->sceneObject().activeSelf() && tail->sceneObject().activeSelf();
        const bool emitting = hands->isEmitting() && tail->isEmitting() && sparks->isEmitting();
        const bool looping = hands->main.loop && tail->main.loop;
        const engine::Color c = slash->main.startColor;
        const std::string colour = c == engine::Color{1, 0, 0, 1}   ? "red"
                                   : c == engine::Color{1, 1, 1, 1} ? "white"
                                                                    : "blue";
        if (!shown && !emitting && !looping) return "authored " + colour;
        if (shown && emitting && looping) return "on " + colour;
        if (shown && !hands->isEmitting() && !tail->isEmitting() && !looping) return "off " + colour;
        return "mixed " + colour;
    }

    void Raise(const std::string& event) {
        if (event == "start") PowerUpEvents::OnPowerUpStart.Raise(PowerUpType::BreakPowerUp);
        if (event == "end") PowerUpEvents::OnPowerUpEnd.Raise(PowerUpType::BreakPowerUp);
        if (event == "swing") action->OnBreakAction.Raise();
        if (event == "after") action->AfterBreakAction.Raise();
    }

    engine::SceneObject* player = nullptr;
    TestBreakAction* action = nullptr;
    engine::ParticleSystem* hands = nullptr;
    engine::ParticleSystem* tail = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::ParticleSystem* slash = nullptr;
};

TEST_F(PowerUpEffectsTest, FollowThePowerUpOrOnlyTheBreakSwingsAsTheRemoteSwitchSays) {
    struct Step {
        const char* event;  // "" for the first frame
        const char* state;
    };
    struct Case {
        bool onlyOnAction;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // The permanent power-up shows from the first frame; the swings do not matter.
        {false,
         {{"", "on red"}, {"after", "on red"}, {"end", "off white"}, {"swing", "off white"}, {"start", "on red"}}},
        // Only a swing shows it, and the end of that swing (or its cancel) hides it again.
        {true,
         {{"", "authored blue"},
          {"start", "authored blue"},
          {"swing", "on red"},
          {"end", "on red"},
          {"after", "off white"},
          {"swing", "on red"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onlyOnAction ? "only on the break action" : "while the power-up lasts");
        Remote::Config().breakDamageEffectOnlyOnAction = c.onlyOnAction ? 1 : 0;
        Load();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.event);
            if (*step.event == '\0') {
                Tick();
            } else {
                Raise(step.event);
            }
            EXPECT_EQ(State(), step.state);
        }
        engine::SceneObject::Destroy(player);
        Tick();
    }
}

TEST_F(PowerUpEffectsTest, ADisabledEffectIgnoresEveryEventEvenWhenTheSwitchChangedWhileItWasOn) {
    Load();
    Tick();
    Raise("end");
    ASSERT_EQ(State(), "off white");
    // A remote fetch flips the switch while the effects listen to the power-up.
    Remote::Config().breakDamageEffectOnlyOnAction = 1;
    for (auto* effect : player->GetComponents<BreakPowerUpEffect>())
        effect->SetEnabled(false);
    Raise("start");
    Raise("swing");
    EXPECT_EQ(State(), "off white");

    // Gone for good: no event may reach it.
    engine::SceneObject::Destroy(player);
    Tick();
    Remote::Config().breakDamageEffectOnlyOnAction = 0;
    PowerUpEvents::OnPowerUpStart.Raise(PowerUpType::BreakPowerUp);
    PowerUpEvents::OnPowerUpEnd.Raise(PowerUpType::BreakPowerUp);
}

}  // namespace
}  // namespace vexa::test
