// Every agent and minion the game ships, made from its own template beside the start-up scene's audio object: it
// voices its death where it falls, its footsteps sound of the ground under it, not under the player, and its attack
// and alert clips sound once at the moment they are timed for; the shipped player's bite, death, fall and roar too.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/content/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/core/GameTime.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/attacks/AttackModule.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerAttackAction.h"
#include "game/actors/player/PlayerSkinSwitcher.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/DummyTarget.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

class ShippedCreatureSoundsTest : public AgentFixture {
protected:
    // The base set-up runs first, as the shipped content is then copied into root_ and overwrites
    // anything of the same name already there. A failed ASSERT in SetUp makes gtest skip the test
    // body, so the cases can use playback_ without checking it again. The death and fall effects
    // are only EXPECTed here, and a case that needs them asserts them itself.
    void SetUp() override {
        AgentFixture::SetUp();
        std::filesystem::copy(
            std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Build("scenes/__StartupScene.json", "Audio");
        ASSERT_NE(Audio::Instance(), nullptr);
        // Playback() hands back a more general type, and the cast gives null if the scene's audio
        // object runs any other kind of playback.
        playback_ = dynamic_cast<AudioPlayback*>(Audio::Instance()->Playback());
        ASSERT_NE(playback_, nullptr);
        death_ = Effect("assets/audio/creatures/Death.json");
        fall_ = Effect("assets/audio/creatures/BodyFall.json");
        Tick(1.0);
    }
    // Adds one root object of a shipped scene, with what hangs under it, to what already stands,
    // so a test can call it again for another root. A failed ASSERT leaves only this helper and
    // the caller carries on, hence SetUp's own check that the audio object exists.
    void Build(const char* scene, const char* root) {
        auto doc = engine::SceneDocument::FromJson(ShippedSubtree(scene, root), "cut.json");
        ASSERT_TRUE(doc) << doc.error().message;
        auto built = engine::ObjectBuilder::Build(*doc, false);
        ASSERT_TRUE(built) << built.error().message;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed load
    // is reported here and comes back as null, which the caller must assert before use.
    static SoundEffect* Effect(const std::string& path) {
        auto effect = engine::Assets::Load<SoundEffect>(path);
        EXPECT_TRUE(effect) << effect.error().message;
        return effect ? *effect : nullptr;
    }
    AudioTracker& Tracker() { return playback_->soundEffectManager()->tracker(); }
    // Steps `frames` frames (the game clock too) and tells on which frame, counted from 1, `effect` was first heard
    // (0 for never) and how many times it started.
    struct Heard {
        int frame = 0;
        int starts = 0;
    };
    // Counts starts as rises in the number of sources playing from one frame to the next. What
    // already plays on entry is the baseline and is not counted. With counts 0, 1, 1, 0, 1 after a
    // baseline of 0, the result is frame 2 and 2 starts. A source that ends in the same frame as
    // another begins leaves the count level, so callers start from silence to get a clear answer.
    Heard Listen(const SoundEffect* effect, int frames) {
        Heard heard;
        int playing = Tracker().CountPlaying(effect);
        for (int frame = 1; frame <= frames; ++frame) {
            // The game clock and the engine frame are advanced together, so cool-downs and timers
            // on either one keep step with the frame being counted.
            GameTime::ProgressTime(1.0f / 60.0f);
            Tick();
            const int now = Tracker().CountPlaying(effect);
            if (now > playing) {
                if (heard.frame == 0) heard.frame = frame;
                heard.starts += now - playing;
            }
            playing = now;
        }
        return heard;
    }
    // The frame on which a clip started now reaches `seconds`.
    static int FrameAt(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)); }

    AudioPlayback* playback_ = nullptr;
    SoundEffect* death_ = nullptr;
    SoundEffect* fall_ = nullptr;
};

// Each name is also the file name of a template under templates/agents, so an entry without such a
// file fails where the agent is made.
constexpr const char* kCreatures[] = {"Grunt",     "Archer",     "Shaman",     "Welder", "StationaryGunner",
                                      "VexaMelee", "VexaRanged", "VexaTricer", "Heavy"};

TEST_F(ShippedCreatureSoundsTest, EveryCreatureVoicesItsDeathWhereItFalls) {
    ASSERT_NE(death_, nullptr);
    ASSERT_NE(fall_, nullptr);
    float x = 0.0f;
    for (const char* name : kCreatures) {
        SCOPED_TRACE(name);
        // The dead are not destroyed in this test, so each creature gets a spot of its own, from x
        // = 3 for the first to x = 27 for the ninth. A source left at an earlier creature's place
        // would then fail the position check.
        x += 3.0f;
        AIAgent* agent = MakeFrom(name, GameContent(std::string("templates/agents/") + name + ".json"), {x, 0, 2});
        ASSERT_NE(agent, nullptr);
        Tick();
        // Silence first: a death sound left from the creature before would make the count of one
        // below meaningless.
        ASSERT_EQ(Tracker().CountPlaying(death_), 0);
        Kill(*agent);
        EXPECT_FALSE(agent->IsAlive());
        for (SoundEffect* effect : {death_, fall_}) {
            const auto sources = Tracker().GetAllAudioSourcesForEffect(effect);
            // This has to be an ASSERT, since front() on an empty vector is undefined.
            ASSERT_EQ(sources.size(), 1u) << effect->path();
            EXPECT_TRUE(sources.front()->isPlaying());
        }
        Tick();  // the pool puts a following source on its target once a frame
        for (SoundEffect* effect : {death_, fall_}) {
            // The sources are asked for again after the frame, which also shows that neither sound
            // has doubled or ended in the meantime.
            const auto sources = Tracker().GetAllAudioSourcesForEffect(effect);
            ASSERT_EQ(sources.size(), 1u) << effect->path();
            EXPECT_EQ(sources.front()->transform().position(), agent->transform().position()) << effect->path();
        }
        // Both effects are shared by all nine creatures, so they are stopped before the next one
        // dies.
        playback_->StopAllSoundEffects(death_);
        playback_->StopAllSoundEffects(fall_);
        Frames(60);
    }
}

TEST_F(ShippedCreatureSoundsTest, ACreaturesFootstepSoundsOfTheGroundUnderIt) {
    // The surfaces come from another scene than the audio object, so they are built on top of what
    // SetUp made. No player is spawned in this test, so the creature's own place has to decide the
    // sound.
    Build("scenes/__VexaBase.json", "FootstepSurfaces");
    SoundEffect* groundStep = Effect("assets/audio/footsteps/GroundStep.json");
    SoundEffect* plankStep = Effect("assets/audio/footsteps/PlankStep.json");
    ASSERT_NE(groundStep, nullptr);
    ASSERT_NE(plankStep, nullptr);
    for (const char* name : kCreatures) {
        if (std::string(name) == "StationaryGunner") continue;  // it never walks
        SCOPED_TRACE(name);
        // Two places with different ground, so a step that ignored the creature's position and
        // gave one fixed sound would fail one of them.
        struct Case {
            engine::Vector3 at;
            SoundEffect* step;
        } cases[] = {{{6.0f, 0.0f, -8.0f}, plankStep}, {{0.0f, 0.0f, -6.0f}, groundStep}};
        for (const Case& c : cases) {
            AIAgent* agent = MakeFrom(name, GameContent(std::string("templates/agents/") + name + ".json"), c.at);
            ASSERT_NE(agent, nullptr);
            Frames(10);
            // The component that takes the footstep is found by asking the type registry which one
            // has a FootstepRight method, so the test need not know its class. The loop does not
            // stop at a match: if several had the method, the last would be used.
            engine::Component* receiver = nullptr;
            for (const auto& component : agent->sceneObject().components())
                if (engine::TypeRegistry::TypeOf(*component)->FindMethod("FootstepRight") != nullptr)
                    receiver = component.get();
            ASSERT_NE(receiver, nullptr);
            // The step is called by name with no arguments, so the sound depends on the handler
            // alone and not on a walk clip reaching its mark. A renamed method would already have
            // failed the null check above.
            auto done = engine::TypeRegistry::Invoke(*receiver, "FootstepRight", {});
            ASSERT_TRUE(done) << done.error().message;
            const auto sources = Tracker().GetAllAudioSourcesForEffect(c.step);
            // A step taken for the wrong ground plays the other effect, leaving none of this one,
            // and fails here.
            ASSERT_EQ(sources.size(), 1u);
            Tick();
            // The two places are about 6.3 apart, so 0.01 easily tells a source at this creature
            // from one left at the other place.
            EXPECT_LT(glm::distance(sources.front()->transform().position(), agent->transform().position()), 0.01f);
            // All creatures use the same two places and the same two effects, so the agent and its
            // sound must both be gone before the next case counts sources.
            engine::Object::Destroy(&agent->sceneObject());
            playback_->StopAllSoundEffects(c.step);
            Frames(30);
        }
    }
}

TEST_F(ShippedCreatureSoundsTest, EveryCreaturesAttackAndAlertSoundOnceWhenTheirClipsComeToIt) {
    // One row for each sound to be heard, which is why Grunt and Shaman appear twice, once for the
    // attack and once for the alert.
    struct Case {
        const char* creature;
        const char* clip;  // an attack, or the alert of one that spots its enemy
        // A bare name; the loop adds the creatures folder and the .json ending. Several rows share
        // MinionBite or Alert, so each case has to silence its sound before the next.
        const char* sound;
        float at;  // seconds into the clip
    } cases[] = {{"Grunt", "assets/agents/GruntSwing.json", "AxeSwing", 0.4f},
                 {"Archer", "assets/agents/ArcherShot.json", "BowShot", 0.6f},
                 {"Shaman", "assets/agents/ShamanSlam.json", "StaffSlam", 0.84f},
                 {"Welder", "assets/agents/WelderBeam.json", "TorchHiss", 0.5f},
                 {"StationaryGunner", "assets/agents/GunnerBurst.json", "GunBurst", 0.2f},
                 {"VexaMelee", "assets/minions/VexaMeleeBite.json", "MinionBite", 0.24f},
                 {"Heavy", "assets/minions/HeavySmash.json", "MinionBite", 0.24f},
                 {"VexaTricer", "assets/minions/VexaTricerGore.json", "MinionBite", 0.24f},
                 {"VexaRanged", "assets/minions/VexaRangedSpit.json", "Spit", 0.4f},
                 {"Grunt", "assets/agents/SpottedAnimation.json", "Alert", 0.05f},
                 {"Shaman", "assets/agents/SpottedAnimation.json", "Alert", 0.05f}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.creature) + " " + c.clip);
        x += 4.0f;
        AIAgent* agent =
            MakeFrom(c.creature, GameContent(std::string("templates/agents/") + c.creature + ".json"), {x, 0, 2});
        ASSERT_NE(agent, nullptr);
        // An inert target in reach and in view, so that nothing calls the attack off.
        engine::SceneObject* dummy = engine::SceneObject::Create("Dummy");
        // One unit in front of the agent, which stands at z = 2 on the same x.
        dummy->transform().SetPosition({x, 0, 3});
        dummy->AddComponent<engine::BoxCollider>();
        auto* target = dummy->AddComponent<DummyTarget>();
        Frames(10);
        SoundEffect* sound = Effect(std::string("assets/audio/creatures/") + c.sound + ".json");
        ASSERT_NE(sound, nullptr);
        // The agent has been live for ten frames with a target before it. Had it already sounded
        // on its own, the timing measured below would be worthless, so the case stops here.
        ASSERT_EQ(Tracker().CountPlaying(sound), 0);
        // The file name alone decides how a row is played: names ending in Animation.json go
        // straight to the animator, others are loaded as attack data. A new alert row must keep
        // that ending.
        if (std::string(c.clip).ends_with("Animation.json")) {
            auto alert = engine::Assets::Load<Animation>(c.clip);
            ASSERT_TRUE(alert) << alert.error().message;
            AgentAnimator* animator = agent->sceneObject().GetComponent<AgentAnimator>();
            ASSERT_NE(animator, nullptr);
            // The alert is played on the same layer as attacks, and a null result means that it
            // did not start.
            ASSERT_NE(animator->PlayAnimation(*alert, AttackModule::AnimLayer, nullptr, true), nullptr);
        } else {
            auto attack = engine::Assets::Load<AttackData>(c.clip);
            ASSERT_TRUE(attack) << attack.error().message;
            AttackModule* module = agent->sceneObject().GetComponent<AttackModule>();
            ASSERT_NE(module, nullptr);
            // Nothing is checked on the call itself; an attack that is refused shows up below as
            // zero starts.
            module->StartAttack(target, *attack);
        }
        // Up to just before the clip's next pass could sound it again.
        const Heard heard = Listen(sound, FrameAt(c.at) + 20);
        EXPECT_EQ(heard.starts, 1);
        // The expected frame is rounded up: 0.4 s gives 24, and 0.84 s is 50.4 frames and gives
        // 51. The small amount taken off in FrameAt keeps float error from pushing a whole number
        // up by one. One frame either way is allowed, and as the earliest row expects frame 3, a
        // sound never heard (frame 0) fails here too.
        EXPECT_NEAR(heard.frame, FrameAt(c.at), 1) << "at " << c.at << " s into the clip";
        engine::Object::Destroy(&agent->sceneObject());
        engine::Object::Destroy(dummy);
        playback_->StopAllSoundEffects(sound);
        Frames(30);
    }
}

class ShippedPlayerSoundsTest : public ShippedCreatureSoundsTest {
protected:
    // Returns null after reporting the failure, so callers must assert the result. The player is
    // placed before Init and Revive, and ten frames run before he is handed over.
    Player* SpawnPlayer() {
        auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        engine::SceneObject* object = engine::Instantiate(**loaded);
        object->transform().SetPosition({0.0f, 0.0f, -6.0f});
        Player* player = object->GetComponent<Player>();
        EXPECT_NE(player, nullptr);
        if (player == nullptr) return nullptr;
        // As the level does once it has placed him.
        player->Init();
        player->Revive();
        Frames(10);
        return player;
    }

    std::vector<engine::SceneObject*> company_;  // made by a case, gone with it
};

TEST_F(ShippedPlayerSoundsTest, ThePlayersBiteDeathFallAndRoarSoundOnceWhenTheirClipsComeToThem) {
    struct Case {
        const char* what;
        // ASSERTs inside an act only leave the lambda. The case still goes on to listen, so a
        // failed act is usually followed by a failed count as well.
        std::function<void(Player&)> act;
        const char* sound;
        float at;  // seconds after the act
    } cases[] = {
        {"bites a grunt in reach",
         [this](Player& player) {
             // The grunt stands one unit from the player, who is at z = -6. It is kept in company_
             // so that the loop can destroy it after the case.
             AIAgent* grunt = MakeFrom("Grunt", GameContent("templates/agents/Grunt.json"), {0.0f, 0.0f, -5.0f});
             ASSERT_NE(grunt, nullptr);
             company_.push_back(&grunt->sceneObject());

             auto* attack = player.sceneObject().GetComponent<PlayerAttackAction>();
             ASSERT_NE(attack, nullptr);
             // Checked before Perform, so that an attack still cooling down is told apart from one
             // that started and stayed silent.
             ASSERT_TRUE(attack->IsAvailable());
             attack->Perform();
             ASSERT_TRUE(attack->IsAttacking());
         },
         "AttackBite", 0.15f},
        {"dies", [](Player& player) { player.TakeDamage(AttackInfo(1000, nullptr)); }, "Death", 0.1f},
        {"falls dead", [](Player& player) { player.TakeDamage(AttackInfo(1000, nullptr)); }, "BodyFall", 1.0f},
        {"grows new attachments",
         [](Player& player) {
             auto swap = engine::Assets::Load<Animation>("assets/player/AttachmentSwapAnimation.json");
             ASSERT_TRUE(swap) << swap.error().message;
             player.EnqueueAnimation(*swap);
         },
         "Roar", 0.05f},
        {"evolves",
         [](Player& player) {
             auto* skins = player.sceneObject().GetComponent<PlayerSkinSwitcher>();
             ASSERT_NE(skins, nullptr);
             skins->PlayEvolveAnimation();
         },
         "Roar", 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTime::ProgressTime(1.0f);  // past any cool-down
        Player* player = SpawnPlayer();
        ASSERT_NE(player, nullptr);
        SoundEffect* sound = Effect(std::string("assets/audio/creatures/") + c.sound + ".json");
        ASSERT_NE(sound, nullptr);
        // Death, BodyFall and Roar can come from more than one row or act, so each case begins
        // from silence.
        ASSERT_EQ(Tracker().CountPlaying(sound), 0);
        c.act(*player);
        const Heard heard = Listen(sound, FrameAt(c.at) + 20);
        EXPECT_EQ(heard.starts, 1);
        EXPECT_NEAR(heard.frame, FrameAt(c.at), 1) << "at " << c.at << " s";
        engine::Object::Destroy(&player->sceneObject());
        // The list is cleared after the objects are destroyed; otherwise the next case would
        // destroy them a second time through stale pointers.
        for (engine::SceneObject* other : company_)
            engine::Object::Destroy(other);
        company_.clear();
        playback_->StopAllSoundEffects(sound);
        Frames(30);
    }
}

TEST_F(ShippedPlayerSoundsTest, EvolvingSoundsTheEvolutionAtOnceAndNewAttachmentsDoNot) {
    SoundEffect* evolve = Effect("assets/audio/creatures/Evolve.json");
    ASSERT_NE(evolve, nullptr);
    Player* player = SpawnPlayer();
    ASSERT_NE(player, nullptr);
    auto swap = engine::Assets::Load<Animation>("assets/player/AttachmentSwapAnimation.json");
    ASSERT_TRUE(swap) << swap.error().message;
    player->EnqueueAnimation(*swap);
    // The attachments go first, while no evolution sound has been started, so one heard in these
    // 60 frames can only come from the swap.
    EXPECT_EQ(Listen(evolve, 60).starts, 0);
    auto* skins = player->sceneObject().GetComponent<PlayerSkinSwitcher>();
    ASSERT_NE(skins, nullptr);
    skins->PlayEvolveAnimation();
    // Checked before a frame has run, which is what proves that the sound comes with the call and
    // not from a later point in the clip.
    EXPECT_EQ(Tracker().CountPlaying(evolve), 1);
    // The sound already playing is Listen's baseline, so zero starts here means that it was not
    // started a second time.
    EXPECT_EQ(Listen(evolve, 60).starts, 0) << "once";
}

}  // namespace
}  // namespace vexa::test
