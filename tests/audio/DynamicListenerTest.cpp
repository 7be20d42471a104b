/*
 * Tests where the ears go. The audio listener is parented to a proxy object, and the tests read
 * the proxy's position after frames of simulated time. Normally the proxy sits on the main camera;
 * a registered helper, the active camera of a cinematic or a focus target can draw it elsewhere. A
 * focus glides out, ends by timeout or automatic return, and glides back. Tests that read the
 * proxy first reach the module through Audio, because the proxy has to exist by then.
 */
#include "audio/Modules/DynamicListener/DynamicListener.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/DynamicListener/DynamicListenerHelper.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

class DynamicListenerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = engine::SceneObject::Create("Audio");
        audio_ = object->AddComponent<Audio>();
        mixer_ = object->AddComponent<AudioMixerControl>();
        audio_->SetMixerControlModule(mixer_);
        module_ = object->AddComponent<DynamicListener>();
        audio_->SetListenerModule(module_);
        ears_ = engine::SceneObject::Create("Ears");
        // The ears start one unit above the origin so that their offset from the proxy can be
        // checked later: with the proxy at (4, 10, -10) the listener is expected at (4, 11, -10).
        ears_->transform().SetPosition({0.0f, 1.0f, 0.0f});
        module_->listener = ears_->AddComponent<engine::AudioListener>();
        camera_ = engine::SceneObject::Create("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->AddComponent<engine::Camera>();
        camera_->transform().SetPosition({0.0f, 10.0f, -10.0f});
    }
    void TearDown() override {
        // The time scale is global and one test leaves it at zero, which would freeze the glides
        // and timeouts of tests that run after it.
        engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    IDynamicListener& Listener() { return *audio_->Listener(); }
    // The proxy pointer is used unchecked, so a test must have called Listener() before this.
    Vector3 Proxy() const { return module_->proxyObject()->transform().position(); }
    // Counts 60 frames to the second and rounds: 0.45 s is 27 frames, 0.1 s is 6.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

    Audio* audio_ = nullptr;
    AudioMixerControl* mixer_ = nullptr;
    DynamicListener* module_ = nullptr;
    engine::SceneObject* ears_ = nullptr;
    engine::SceneObject* camera_ = nullptr;
};

TEST_F(DynamicListenerTest, TheListenerRidesAProxyKeptAcrossLoadsThatSitsOnTheMainCamera) {
    // Called for its effect alone: the proxy is expected right after it, without a frame in
    // between.
    Listener();
    ASSERT_NE(module_->proxyObject(), nullptr);
    EXPECT_EQ(module_->proxyObject()->name(), "AudioListenerParent");
    EXPECT_EQ(ears_->transform().parent(), &module_->proxyObject()->transform());
    EXPECT_EQ(ears_->transform().position(), Vector3(0.0f, 1.0f, 0.0f)) << "re-parented keeping its place";
    Tick();
    EXPECT_EQ(Proxy(), Vector3(0.0f, 10.0f, -10.0f));
    camera_->transform().SetPosition({4.0f, 10.0f, -10.0f});
    Tick();
    EXPECT_EQ(Proxy(), Vector3(4.0f, 10.0f, -10.0f));
    EXPECT_EQ(module_->listenerManager()->GetListenerPosition(), Vector3(4.0f, 11.0f, -10.0f));
}

TEST_F(DynamicListenerTest, AFocusGlidesToItsTargetThenBackAfterASecondAndSnapsWhenClose) {
    Listener();
    Tick();
    auto* reveal = engine::SceneObject::Create("Reveal");
    // The target shares y and z with the camera, so the whole glide shows in x, from 0 towards 30.
    reveal->transform().SetPosition({30.0f, 10.0f, -10.0f});
    Listener().MoveToFocusTarget(&reveal->transform());
    float lastX = Proxy().x;
    for (int i = 0; i < 10; ++i) {
        Tick();
        EXPECT_GT(Proxy().x, lastX) << "frame " << i;
        EXPECT_LE(Proxy().x, 30.0f);
        lastX = Proxy().x;
    }
    EXPECT_LT(Proxy().x, 30.0f) << "a glide, not a jump";
    // 0.9 s alone falls short of the timeout; the ten ticks above supply the rest.
    Seconds(0.9);
    EXPECT_FALSE(module_->focusModeActive()) << "the focus times out after one second of game time";
    EXPECT_TRUE(module_->isReturningFromFocus());
    const float returningFrom = Proxy().x;
    Seconds(3.0);
    EXPECT_LT(Proxy().x, returningFrom);
    EXPECT_FALSE(module_->isReturningFromFocus());
    // The comparison below is exact, so a glide that merely comes close would not pass. It takes
    // the final snap and a frame of normal following.
    Tick();
    EXPECT_EQ(Proxy(), Vector3(0.0f, 10.0f, -10.0f));
}

TEST_F(DynamicListenerTest, AnAutoReturnEndsTheFocusOnItsOwnTimeAndZeroMeansNone) {
    // With the timeout on, the second focus below would end after a second, and the effect of a
    // zero return time could not be seen.
    module_->useFocusModeTimeout = false;
    Listener();
    auto* target = engine::SceneObject::Create("Target");
    Listener().MoveToFocusTargetAutoReturn(&target->transform(), 0.5f);
    // 27 frames stay under the 30 that make half a second; the six further down bring the total to
    // 33.
    Seconds(0.45);
    EXPECT_TRUE(module_->focusModeActive());
    Seconds(0.1);
    EXPECT_FALSE(module_->focusModeActive());

    Listener().MoveToFocusTargetAutoReturn(&target->transform(), 0.0f);
    Seconds(3.0);
    EXPECT_TRUE(module_->focusModeActive()) << "no automatic return and no timeout";
}

TEST_F(DynamicListenerTest, ReturningWhileNotInFocusDoesNothingAndAPausedGameHoldsTheGlide) {
    Listener();
    Tick();
    Listener().ReturnFromFocusTarget();
    EXPECT_FALSE(module_->isReturningFromFocus());
    auto* target = engine::SceneObject::Create("Target");
    target->transform().SetPosition({30.0f, 10.0f, -10.0f});
    Listener().MoveToFocusTarget(&target->transform());
    Tick();
    engine::Time::SetTimeScale(0.0f);
    // No frame runs between the scale change and this reading, so it holds the point reached after
    // one frame of glide. The two seconds that follow are twice the timeout in frames but add no
    // game time.
    const Vector3 held = Proxy();
    Seconds(2.0);
    EXPECT_EQ(Proxy(), held);
    EXPECT_TRUE(module_->focusModeActive()) << "the timeout runs on game time";
}

TEST_F(DynamicListenerTest, DuringACinematicTheEarsFollowTheActiveCameraUnlessFocused) {
    Listener();
    auto* cinematic = engine::SceneObject::Create("Cinematic Camera");
    cinematic->AddComponent<engine::Camera>();
    cinematic->transform().SetPosition({-5.0f, 2.0f, 3.0f});
    // Only the component is disabled. The tagged object stays, so following the tag alone would
    // still lead to (0, 10, -10).
    camera_->GetComponent<engine::Camera>()->SetEnabled(false);
    audio_->MixerControl()->CinematicStart();
    Tick();
    EXPECT_EQ(Proxy(), Vector3(-5.0f, 2.0f, 3.0f));
    auto* target = engine::SceneObject::Create("Target");
    target->transform().SetPosition({-5.0f, 2.0f, 9.0f});
    Listener().MoveToFocusTarget(&target->transform());
    // Half a second keeps the focus within its timeout. Target and cinematic camera differ in z
    // only, 9 against 3, so a larger z shows that the focus wins over the cinematic.
    Seconds(0.5);
    EXPECT_GT(Proxy().z, 3.0f);
}

TEST_F(DynamicListenerTest, ARegisteredHelperLeadsUntilItGoesAndWithoutAnyTargetTheEarsStay) {
    Listener();
    auto* player = engine::SceneObject::Create("Player");
    player->transform().SetPosition({7.0f, 0.0f, 7.0f});
    player->AddComponent<DynamicListenerHelper>();
    // Two frames leave room for the helper to take the lead and for the proxy to move; the same
    // margin follows each destruction below.
    Tick();
    Tick();
    EXPECT_EQ(Proxy(), Vector3(7.0f, 0.0f, 7.0f));
    engine::Object::Destroy(player);
    Tick();
    Tick();
    EXPECT_EQ(Proxy(), Vector3(0.0f, 10.0f, -10.0f)) << "back to the main camera";
    engine::Object::Destroy(camera_);
    Tick();
    Tick();
    EXPECT_EQ(Proxy(), Vector3(0.0f, 10.0f, -10.0f)) << "nothing to follow: the ears stay";
}

TEST_F(DynamicListenerTest, WithNoListenerAnywhereThePositionIsTheOrigin) {
    engine::Object::Destroy(ears_);
    // Gives the destruction a frame to take effect before a listener is looked up.
    Tick();
    // Built on the spot and not taken from the module, so the lookup is tested without going
    // through the proxy.
    ActiveListenerManager manager;
    EXPECT_EQ(manager.GetListenerPosition(), Vector3(0.0f));
    EXPECT_EQ(manager.GetListenerTransform(), nullptr);
}

}  // namespace
}  // namespace vexa::test
