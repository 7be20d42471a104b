// Every agent and minion the game ships, made from its own template beside the start-up scene's audio object: it
// voices its death where it falls, and its footsteps sound of the ground under it, not under the player.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

class ShippedCreatureSoundsTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        std::filesystem::copy(
            std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Build("scenes/__StartupScene.json", "Audio");
        ASSERT_NE(Audio::Instance(), nullptr);
        playback_ = dynamic_cast<AudioPlayback*>(Audio::Instance()->Playback());
        ASSERT_NE(playback_, nullptr);
        death_ = Effect("assets/audio/creatures/Death.json");
        fall_ = Effect("assets/audio/creatures/BodyFall.json");
        Tick(1.0);
    }
    void Build(const char* scene, const char* root) {
        auto doc = engine::SceneDocument::FromJson(ShippedSubtree(scene, root), "cut.json");
        ASSERT_TRUE(doc) << doc.error().message;
        auto built = engine::ObjectBuilder::Build(*doc, false);
        ASSERT_TRUE(built) << built.error().message;
    }
    static SoundEffect* Effect(const std::string& path) {
        auto effect = engine::Assets::Load<SoundEffect>(path);
        EXPECT_TRUE(effect) << effect.error().message;
        return effect ? *effect : nullptr;
    }
    AudioTracker& Tracker() { return playback_->soundEffectManager()->tracker(); }

    AudioPlayback* playback_ = nullptr;
    SoundEffect* death_ = nullptr;
    SoundEffect* fall_ = nullptr;
};

constexpr const char* kCreatures[] = {"Grunt",     "Archer",     "Shaman",     "Welder", "StationaryGunner",
                                      "VexaMelee", "VexaRanged", "VexaTricer", "Heavy"};

TEST_F(ShippedCreatureSoundsTest, EveryCreatureVoicesItsDeathWhereItFalls) {
    ASSERT_NE(death_, nullptr);
    ASSERT_NE(fall_, nullptr);
    float x = 0.0f;
    for (const char* name : kCreatures) {
        SCOPED_TRACE(name);
        x += 3.0f;
        AIAgent* agent = MakeFrom(name, GameContent(std::string("templates/agents/") + name + ".json"), {x, 0, 2});
        ASSERT_NE(agent, nullptr);
        Tick();
        ASSERT_EQ(Tracker().CountPlaying(death_), 0);
        Kill(*agent);
        EXPECT_FALSE(agent->IsAlive());
        for (SoundEffect* effect : {death_, fall_}) {
            const auto sources = Tracker().GetAllAudioSourcesForEffect(effect);
            ASSERT_EQ(sources.size(), 1u) << effect->path();
            EXPECT_TRUE(sources.front()->isPlaying());
        }
        Tick();  // the pool puts a following source on its target once a frame
        for (SoundEffect* effect : {death_, fall_}) {
            const auto sources = Tracker().GetAllAudioSourcesForEffect(effect);
            ASSERT_EQ(sources.size(), 1u) << effect->path();
            EXPECT_EQ(sources.front()->transform().position(), agent->transform().position()) << effect->path();
        }
        playback_->StopAllSoundEffects(death_);
        playback_->StopAllSoundEffects(fall_);
        Frames(60);
    }
}

TEST_F(ShippedCreatureSoundsTest, ACreaturesFootstepSoundsOfTheGroundUnderIt) {
    Build("scenes/__VexaBase.json", "FootstepSurfaces");
    SoundEffect* groundStep = Effect("assets/audio/footsteps/GroundStep.json");
    SoundEffect* plankStep = Effect("assets/audio/footsteps/PlankStep.json");
    ASSERT_NE(groundStep, nullptr);
    ASSERT_NE(plankStep, nullptr);
    for (const char* name : kCreatures) {
        if (std::string(name) == "StationaryGunner") continue;  // it never walks
        SCOPED_TRACE(name);
        struct Case {
            engine::Vector3 at;
            SoundEffect* step;
        } cases[] = {{{6.0f, 0.0f, -8.0f}, plankStep}, {{0.0f, 0.0f, -6.0f}, groundStep}};
        for (const Case& c : cases) {
            AIAgent* agent = MakeFrom(name, GameContent(std::string("templates/agents/") + name + ".json"), c.at);
            ASSERT_NE(agent, nullptr);
            Frames(10);
            engine::Component* receiver = nullptr;
            for (const auto& component : agent->sceneObject().components())
                if (engine::TypeRegistry::TypeOf(*component)->FindMethod("FootstepRight") != nullptr)
                    receiver = component.get();
            ASSERT_NE(receiver, nullptr);
            auto done = engine::TypeRegistry::Invoke(*receiver, "FootstepRight", {});
            ASSERT_TRUE(done) << done.error().message;
            const auto sources = Tracker().GetAllAudioSourcesForEffect(c.step);
            ASSERT_EQ(sources.size(), 1u);
            Tick();
            EXPECT_LT(glm::distance(sources.front()->transform().position(), agent->transform().position()), 0.01f);
            engine::Object::Destroy(&agent->sceneObject());
            playback_->StopAllSoundEffects(c.step);
            Frames(30);
        }
    }
}

}  // namespace
}  // namespace vexa::test
