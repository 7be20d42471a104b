/*
 * Checks that the sound hooks of the player, enemies, humanoids and tractors start the right
 * effects, and that a camera reveal steers the listener. A hook is built inactive, its sound
 * fields and links are filled in, and only then is it activated, so it wakes with complete data.
 * Triggers reach it by method name through the type registry, as animation clips do, by direct
 * call, or through raised events such as a soldier's Died or PlayerLocator::LocationChanged.
 * Results are read back from the playback tracker, the audio sources, the listener module and the
 * log. PlayerSoundsTest adds an ambience player and a skin switcher for the links that belong to
 * the player's hook.
 */
#include <string>
#include <utility>
#include <vector>

#include "audio/Modules/DynamicListener/DynamicListener.h"
#include "audio/Modules/Players/AmbienceSourcePlayer.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/actors/audio/CameraRevealAudioHelper.h"
#include "game/actors/audio/EnemySoundsNew.h"
#include "game/actors/audio/HumanoidSoundsNew.h"
#include "game/actors/audio/TractorSounds.h"
#include "game/actors/audio/VexaPlayerSoundsNew.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/actors/player/PlayerSkinSwitcher.h"
#include "game/core/services/The.h"
#include "tests/audio/PlaybackFixture.h"
#include "tests/game/actors/targets/TargetFixture.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/core/services/TestServices.h"

namespace vexa::test {
namespace {

// The event tables pair a name with a member pointer, which lets one template fill and check the
// differently named fields of separate hook classes.
class ActorSoundHooksTest : public PlaybackFixture {
protected:
    // A hook on an object of its own, its sound fields and links set before the object wakes.
    template <class H>
    H* Hook(const char* name, std::vector<std::pair<const char*, engine::Ref<SoundEffect> H::*>> events) {
        // The false creates the object inactive, so AddComponent does not wake the hook yet.
        engine::SceneObject* object = engine::SceneObject::Create(name, nullptr, false);
        // The start differs from the (0, 0, 7) that the follow check moves to, so a source that
        // merely stayed where it began fails there.
        object->transform().SetPosition({4.0f, 0.0f, 0.0f});
        H* hook = object->AddComponent<H>();
        // Fields that the table leaves out are not touched, so a test lists just the sounds it
        // will trigger.
        for (const auto& [event, field] : events)
            hook->*field = Effect(event);
        // Still inactive here: the caller sets further links, such as _soldier, and then activates
        // the object itself.
        return hook;
    }
    // Every event by the name an animation clip calls it: exactly its own sound starts, following the hook.
    template <class H>
    void ExpectEachEventPlaysItsSound(const char* name,
                                      std::vector<std::pair<const char*, engine::Ref<SoundEffect> H::*>> events) {
        H* hook = Hook<H>(name, events);
        hook->sceneObject().SetActive(true);
        for (const auto& [event, field] : events) {
            SCOPED_TRACE(std::string(name) + "." + event);
            // No frame passes inside this loop, so sounds from earlier events stay tracked. The
            // check is therefore on the increase: each event has to raise the count by exactly
            // one, whatever it was before.
            const int tracked = Engine().tracker().trackedCount();
            // The lookup is by string at run time, so a method that is renamed or not registered
            // shows up here. The ASSERT after it leaves this helper only, and the calling test
            // goes on to its next hook class.
            auto result = engine::TypeRegistry::Invoke(*hook, event, {});
            ASSERT_TRUE(result) << result.error().message;
            EXPECT_EQ(Engine().tracker().trackedCount(), tracked + 1);
            // The rise by one rules out an extra sound, and this count rules out the wrong one.
            EXPECT_EQ(Playing((hook->*field).Get()), 1);
        }
        // The hook moves once all its sounds have started, and a single frame must be enough for
        // every source to catch up.
        hook->transform().SetPosition({0.0f, 0.0f, 7.0f});
        Tick();
        for (const auto& [event, field] : events) {
            SCOPED_TRACE(event);
            const auto sources = Engine().tracker().GetAllAudioSourcesForEffect((hook->*field).Get());
            // Asserted, not expected, because front() on an empty list is undefined.
            ASSERT_EQ(sources.size(), 1u);
            EXPECT_EQ(sources.front()->transform().position(), engine::Vector3(0.0f, 0.0f, 7.0f));
        }
    }
};

TEST_F(ActorSoundHooksTest, EveryAnimationEventPlaysItsOwnSoundFollowingTheHook) {
    using P = VexaPlayerSoundsNew;
    // The strings must match the registered method names, while the member pointers name the
    // field, and the two need not resemble each other: EvolutionSfx belongs to _evolve and RoarSfx
    // to _roarSound.
    ExpectEachEventPlaysItsSound<P>("Player", {{"RoarSfx", &P::_roarSound},
                                               {"AttackTailSfx", &P::_attackTail},
                                               {"AttackBiteSfx", &P::_attackBite},
                                               {"AttackJumpSfx", &P::_attackJump},
                                               {"AttackSpinSfx", &P::_attackSpin},
                                               {"TakeHitSfx", &P::_takeHit},
                                               {"BodyHitSfx", &P::_bodyHit},
                                               {"DeathSfx", &P::_death},
                                               {"EvolutionSfx", &P::_evolve}});
    using E = EnemySoundsNew;
    ExpectEachEventPlaysItsSound<E>("Enemy", {{"AttackSfx", &E::_attack},
                                              {"TakeHitSfx", &E::_takeHit},
                                              {"BodyHitSfx", &E::_bodyHit},
                                              {"DeathSfx", &E::_death},
                                              {"FootSfx", &E::_foot},
                                              {"AlertSfx", &E::_alert}});
    using H = HumanoidSoundsNew;
    // Several attacks have close names, yet each has a field of its own, so an event that fell
    // back to the plain _attack sound would fail the check.
    ExpectEachEventPlaysItsSound<H>("Humanoid", {{"AttackMeleeSfx", &H::_attackMelee},
                                                 {"AttackRangedSfx", &H::_attackRanged},
                                                 {"ThrowMolotovSfx", &H::_throwMolotov},
                                                 {"AttackSlingshotSfx", &H::_attackSlingshot},
                                                 {"AttackSfx", &H::_attack},
                                                 {"AttackShamanStaffHit2Sfx", &H::_attackShamanStaffHit2},
                                                 {"TakeHitSfx", &H::_takeHit},
                                                 {"BodyHitSfx", &H::_bodyHit},
                                                 {"DeathSfx", &H::_death},
                                                 {"FootSfx", &H::_foot},
                                                 {"AlertSfx", &H::_alert},
                                                 {"AlertShamanSfx", &H::_alertShaman},
                                                 {"ShoutShamanSfx", &H::_shoutShaman}});
    using T = TractorSounds;
    ExpectEachEventPlaysItsSound<T>("Tractor", {{"AttackSfx", &T::_attack},
                                                {"TakeHitSfx", &T::_takeHit},
                                                {"BodyHitSfx", &T::_bodyHit},
                                                {"DeathSfx", &T::_death},
                                                {"FootSfx", &T::_foot},
                                                {"AlertSfx", &T::_alert},
                                                {"TractorChargeSfx", &T::_tractorCharge},
                                                {"TractorFlamethrowerSfx", &T::_tractorFlamethrower},
                                                {"TractorSmokeSfx", &T::_tractorSmoke}});
}

// Order cannot be seen directly when both sounds are requested within one call, so the test gives
// them a shared group with a single voice and looks at which one got it.
TEST_F(ActorSoundHooksTest, ATargetsDeathPlaysDeathThenBodyHitWhileItsHookIsEnabled) {
    // One voice for both: whichever starts first is the one heard.
    PolyGroup* voice = Group(1);
    // A generic lambda, so one body serves three hook classes that need only share the member
    // names _death, _bodyHit and _soldier.
    const auto check = [&](auto* hook) {
        SCOPED_TRACE(hook->sceneObject().name());
        hook->_death.Get()->PolyGroup = voice;
        hook->_bodyHit.Get()->PolyGroup = voice;
        auto* soldier = engine::SceneObject::Create("Soldier")->AddComponent<TestTarget>();
        // The link goes in while the hook is still inactive, so it is there when the hook wakes.
        hook->_soldier = soldier;
        hook->sceneObject().SetActive(true);
        // No frame runs between the event and the checks, so the hook has to answer within Raise
        // itself.
        soldier->Died.Raise(*soldier);
        EXPECT_EQ(Playing(hook->_death.Get()), 1);
        EXPECT_EQ(Playing(hook->_bodyHit.Get()), 0) << "the body hit comes second";
        // Long enough for the first death sound to end, so that what is counted next comes from
        // the next death.
        Frames(70);
        // With room for two voices the same event now starts the body hit as well, which shows
        // that the group's limit alone had kept it silent above.
        voice->MaxConcurrentSoundsForGroup = 2;
        soldier->Died.Raise(*soldier);
        EXPECT_EQ(Playing(hook->_bodyHit.Get()), 1);
        Frames(70);
        hook->sceneObject().SetActive(false);
        soldier->Died.Raise(*soldier);
        EXPECT_EQ(Playing(hook->_death.Get()), 0) << "a disabled hook hears no death";
        // The group is shared by all three calls of this lambda, so the limit returns to one for
        // the next hook.
        voice->MaxConcurrentSoundsForGroup = 1;
    };
    // Here the strings only name the effects. Nothing is invoked by name, since the soldier's
    // event drives both sounds.
    check(Hook<EnemySoundsNew>("Enemy", {{"Death", &EnemySoundsNew::_death}, {"BodyHit", &EnemySoundsNew::_bodyHit}}));
    check(Hook<HumanoidSoundsNew>("Humanoid",
                                  {{"Death", &HumanoidSoundsNew::_death}, {"BodyHit", &HumanoidSoundsNew::_bodyHit}}));
    check(Hook<TractorSounds>("Tractor", {{"Death", &TractorSounds::_death}, {"BodyHit", &TractorSounds::_bodyHit}}));
}

TEST_F(ActorSoundHooksTest, WithoutTheAudioObjectEveryHookPlaysNothingAndCarriesOn) {
    engine::Object::Destroy(&audio_->sceneObject());
    // A frame passes before any hook is made, so the hooks wake with the audio object already
    // gone.
    Tick();
    auto* enemy = Hook<EnemySoundsNew>("Enemy", {{"Death", &EnemySoundsNew::_death}});
    auto* soldier = engine::SceneObject::Create("Soldier")->AddComponent<TestTarget>();
    enemy->_soldier = soldier;
    enemy->sceneObject().SetActive(true);
    auto* player = Hook<VexaPlayerSoundsNew>("Player", {{"Roar", &VexaPlayerSoundsNew::_roarSound}});
    player->sceneObject().SetActive(true);
    // Three routes are tried without audio: an event from a linked soldier, a direct call, and the
    // static location event.
    soldier->Died.Raise(*soldier);
    player->RoarSfx();
    PlayerLocator::LocationChanged.Raise(LocationType::Base);
    Tick();
    // Only errors are looked at, so a hook may still log a warning here.
    EXPECT_TRUE(EngineFixture::Logged(engine::LogType::Error).empty());
}

TEST_F(ActorSoundHooksTest, ACameraRevealTakesTheListenerToItsTargetAndBack) {
    auto* listener = audio_->sceneObject().AddComponent<DynamicListener>();
    listener->listener = listener_;
    audio_->SetListenerModule(listener);
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
    The::Init(services);
    auto* level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    auto* cameras = engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    level->cameras = engine::Ref<CameraManager>(cameras);
    services->level = level;
    // The helper comes last because it is active from creation. The services, the level and its
    // camera manager must already be linked, or it finds nothing to listen to.
    engine::SceneObject::Create("RevealAudio")->AddComponent<CameraRevealAudioHelper>();
    engine::Transform* target = Point("Revealed", {10.0f, 0.0f, 0.0f});

    // The steps run in order on one listener, so each expectation builds on the last: Started
    // takes the focus, Arrived must keep it, and Returning trades it for the way back.
    struct Step {
        CameraRevealState state;
        bool focused;
        bool returning;
    } steps[] = {{CameraRevealState::None, false, false},
                 {CameraRevealState::Started, true, false},
                 {CameraRevealState::Arrived, true, false},
                 {CameraRevealState::Returning, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.state));
        // The same target goes along with every state, even None, so the state alone decides what
        // the listener does.
        cameras->RevealStateChanged.Raise(s.state, target);
        EXPECT_EQ(listener->focusModeActive(), s.focused);
        EXPECT_EQ(listener->isReturningFromFocus(), s.returning);
    }
}

TEST_F(ActorSoundHooksTest, ARevealHelperMadeOutsideALevelWarnsAndStaysOut) {
    auto* helper = engine::SceneObject::Create("RevealAudio")->AddComponent<CameraRevealAudioHelper>();
    // Logged without a type takes in all kinds of entries, so one is the whole output allowed.
    EXPECT_EQ(EngineFixture::Logged().size(), 1u);
    // With no camera manager to raise the event, the handler is called by hand, and with a null
    // target.
    helper->CameraManagerOnRevealStateChanged(CameraRevealState::Started, nullptr);
    engine::Object::Destroy(&helper->sceneObject());
    Tick();
}

class PlayerSoundsTest : public ActorSoundHooksTest {
protected:
    void SetUp() override {
        // The base goes first, because audio_ is used right after it.
        ActorSoundHooksTest::SetUp();
        ambience_ = audio_->sceneObject().AddComponent<AmbienceSourcePlayer>();
        // Filed under "Default", the entry that coming home is expected to bring back.
        ambience_->_ClipMap.Set("Default", Clip(8.0, 0.2f, "wind"));
        audio_->SetAmbienceSourcePlayerModule(ambience_);
        switcher_ = engine::SceneObject::Create("Skin")->AddComponent<PlayerSkinSwitcher>();
        sounds_ = Hook<VexaPlayerSoundsNew>("Player", {{"Evolve", &VexaPlayerSoundsNew::_evolve}});
        // Linked before activation, like the other hook fields, so the hook can subscribe to the
        // switcher as it wakes.
        sounds_->_skinSwitcher = switcher_;
        sounds_->sceneObject().SetActive(true);
    }
    bool AmbiencePlaying() const {
        // Either of the two sources counts, and one that is null counts as silent.
        for (engine::AudioSource* s : {ambience_->sourceA(), ambience_->sourceB()})
            if (s != nullptr && s->isPlaying()) return true;
        return false;
    }

    AmbienceSourcePlayer* ambience_ = nullptr;
    PlayerSkinSwitcher* switcher_ = nullptr;
    VexaPlayerSoundsNew* sounds_ = nullptr;
};

TEST_F(PlayerSoundsTest, OnlyEnteringTheBaseBringsBackTheDefaultAmbience) {
    struct Case {
        LocationType location;
        bool ambience;
    } cases[] = {{LocationType::Unset, false},
                 {LocationType::Hunt, false},
                 {LocationType::Raid, false},
                 {LocationType::Base, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.location));
        // Each case starts from silence. Without the stop, ambience left from before would make a
        // case that expects none fail.
        ambience_->StopAmbience();
        Frames(10);
        PlayerLocator::LocationChanged.Raise(c.location);
        Frames(10);
        EXPECT_EQ(AmbiencePlaying(), c.ambience);
    }
    // Repeats the one location that did start the ambience, so silence now can only come from the
    // hook being disabled.
    sounds_->sceneObject().SetActive(false);
    ambience_->StopAmbience();
    Frames(10);
    PlayerLocator::LocationChanged.Raise(LocationType::Base);
    Frames(10);
    EXPECT_FALSE(AmbiencePlaying()) << "a disabled hook does not listen";
}

TEST_F(PlayerSoundsTest, TheEvolveAnimationPlaysTheEvolveSoundWhileTheHookIsEnabled) {
    switcher_->EvolveForSound.Raise();
    EXPECT_EQ(Playing(sounds_->_evolve.Get()), 1);
    Frames(70);
    sounds_->sceneObject().SetActive(false);
    switcher_->EvolveForSound.Raise();
    EXPECT_EQ(Playing(sounds_->_evolve.Get()), 0);
    // Zero handlers left shows that the hook unsubscribed, rather than staying attached and
    // ignoring the call.
    EXPECT_EQ(switcher_->EvolveForSound.Count(), 0);
}

}  // namespace
}  // namespace vexa::test
