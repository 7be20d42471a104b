// The small decorating behaviours against a scene: a trailing child, a ticking clock hand, a pulsing highlight,
// layer-filtered trigger events, and the timeline and canvas-camera starters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/TimelineDirector.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Canvas.h"
#include "framework/core/GameTime.h"
#include "game/core/tweens/ChildTrailingFollow.h"
#include "game/core/tweens/ClockAnimation.h"
#include "game/core/tweens/POIHighlight.h"
#include "game/core/tweens/PlayTimeline.h"
#include "game/core/tweens/SetMainCameraToCanvas.h"
#include "game/core/tweens/TriggerEnterEvents.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

// What a trigger's event list calls.
class EnterCounter : public engine::Component {
public:
    int entered = 0;
    void Count() { ++entered; }
    // Makes Count reachable by its name, which is all an event binding stores about the method it
    // calls.
    static void Reflect(engine::TypeBuilder<EnterCounter>& t) { t.Method("Count", &EnterCounter::Count); }
};

namespace {

using engine::Vector3;

// The shorter way round between two angles, so that 359.95 and 0 are 0.05 apart and not 359.95.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Registers the type while the program's statics are set up, before a test runs and binds to it.
const engine::TypeRegistrar<EnterCounter> counter("DecoratingTest.EnterCounter");

class DecoratingBehavioursTest : public EngineFixture {
protected:
    // Steps of 10 ms, with the count rounded, so that a product just under a whole number does not
    // lose a frame.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01); }
};

TEST_F(DecoratingBehavioursTest, AChildWithoutAParentRemovesItsTrailing) {
    engine::SceneObject* loose = engine::SceneObject::Create("Tail");
    loose->AddComponent<ChildTrailingFollow>();
    Tick();
    EXPECT_EQ(loose->GetComponent<ChildTrailingFollow>(), nullptr);
    EXPECT_EQ(Logged(), std::vector<std::string>{"Tail has no parent, removing component."});
}

TEST_F(DecoratingBehavioursTest, AChildTrailsItsParentAndSnapsBackPastTheThreshold) {
    engine::SceneObject* parent = engine::SceneObject::Create("Raptor");
    // Starts inactive, so the child's offset and the threshold flag are in place before the
    // component wakes.
    engine::SceneObject* child = engine::SceneObject::Create("Tail", &parent->transform(), false);
    child->transform().SetPosition(Vector3(0.0f, 0.0f, -1.0f));
    auto* trailing = child->AddComponent<ChildTrailingFollow>();
    trailing->_useMaxDistanceThreshold = true;
    child->SetActive(true);

    // One frame of 0.1 s at speed 6 closes 60 % of the gap.
    parent->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    Tick(0.1);
    EXPECT_NEAR(child->transform().position().x, 3.0f, 1e-4f);
    // The offset of -1 in z is kept while x is catching up, so the child follows its place beside
    // the parent and not the parent itself.
    EXPECT_NEAR(child->transform().position().z, -1.0f, 1e-4f);
    // Each frame leaves 40 % of the gap, so after 60 of them the remaining 2 units are far below
    // the tolerance.
    Frames(60, 0.1);
    EXPECT_NEAR(child->transform().position().x, 5.0f, 1e-3f) << "eased all the way";

    parent->transform().SetPosition(Vector3(16.0f, 0.0f, 0.0f));
    Tick(0.1);
    // Easing alone would close 60 % of the 11 units and stop at 11.6, so 16 can only come from the
    // snap.
    EXPECT_NEAR(child->transform().position().x, 16.0f, 1e-4f) << "11 units away: snapped";
    EXPECT_NEAR(child->transform().position().z, -1.0f, 1e-4f);
}

TEST_F(DecoratingBehavioursTest, TheClockHandTicksStepByStepOnRealTime) {
    // Stops game time altogether; the hand can move below only if it runs on real time.
    GameTime::SetTimeScale(0.0f);
    engine::SceneObject* hand = engine::SceneObject::Create("Hand");
    auto* clock = engine::SceneObject::Create("Clock")->AddComponent<ClockAnimation>();
    clock->_animatedArrow = &hand->transform();
    // A linear turn makes the angle in mid-turn predictable for the half-turn check.
    clock->_turnEase = engine::Ease::Linear;
    // Each two-second step takes off 90 degrees; the last one goes from 0 round to 270.
    const float steps[] = {270.0f, 180.0f, 90.0f, 0.0f, 270.0f};
    for (const float z : steps) {
        Run(2.0f);
        EXPECT_LT(AngleGap(hand->transform().localEulerAngles().z, z), 0.1f) << z;
    }
    Run(0.5f);
    // 45 degrees in half a second means that the 90-degree turn takes one second, and the hand
    // rests for the other second of its step.
    EXPECT_LT(AngleGap(hand->transform().localEulerAngles().z, 225.0f), 0.1f) << "half a turn";
    clock->StartAnimation();
    Run(2.0f);
    // Restarting in mid-turn counts from the angle found, 225 - 90 = 135, and not from the old
    // quarter marks. The interrupted turn must also have ended, or it would move the hand as well.
    EXPECT_LT(AngleGap(hand->transform().localEulerAngles().z, 135.0f), 0.1f) << "one step on from where it stood";
}

TEST_F(DecoratingBehavioursTest, TheHighlightBreathesInHeightOnly) {
    engine::SceneObject* ring = engine::SceneObject::Create("Ring");
    // Inactive until its target is set, so the animation does not start without an object to
    // scale.
    auto* highlight = engine::SceneObject::Create("POI", nullptr, false)->AddComponent<POIHighlight>();
    highlight->animateObject = ring;
    highlight->sceneObject().SetActive(true);
    Run(0.75f);
    // Half of the 1.5 s cycle, where the height is lowest. The third run reaches the same value
    // again, which shows that the cycle repeats.
    EXPECT_NEAR(ring->transform().localScale().y, 0.325f, 1e-3f);
    EXPECT_FLOAT_EQ(ring->transform().localScale().x, 1.0f);
    Run(0.75f);
    EXPECT_NEAR(ring->transform().localScale().y, 1.0f, 1e-3f) << "and back, for ever";
    Run(0.75f);
    EXPECT_NEAR(ring->transform().localScale().y, 0.325f, 1e-3f);
}

TEST_F(DecoratingBehavioursTest, TriggerEventsHearOnlyTheirLayers) {
    engine::SceneObject* zone = engine::SceneObject::Create("Zone");
    zone->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* events = zone->AddComponent<TriggerEnterEvents>();
    // Bit 6 alone is set, so only objects on layer 6 are heard.
    events->_layerMask = engine::LayerMask{1 << 6};
    auto* counter = engine::SceneObject::Create("Counter")->AddComponent<EnterCounter>();
    engine::EventBinding binding;
    binding.target = counter;
    binding.method = "Count";
    events->_event.bindings.push_back(binding);
    for (const int layer : {8, 6, 0}) {
        engine::SceneObject* mover = engine::SceneObject::Create("Mover");
        mover->SetLayer(layer);
        // Neither the mover nor the zone is moved from where it is created, so their colliders
        // overlap from the first physics step.
        mover->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        // Ticks of one fixed step let the physics run and report the contact before the count is
        // read.
        Tick(engine::Time::fixedDeltaTime());
        Tick(engine::Time::fixedDeltaTime());
        // The count runs over all three movers: 0 after layer 8, 1 after layer 6, and still 1
        // after layer 0.
        EXPECT_EQ(counter->entered, layer == 8 ? 0 : 1) << "layer " << layer;
        // Removed, and one step run, before the next mover is made, so that only one is in the
        // zone at a time.
        engine::Object::Destroy(mover);
        Tick(engine::Time::fixedDeltaTime());
    }
    // The sound is played on every heard entry; unset, the audio side warns and plays nothing.
    for (const std::string& line : Logged())
        EXPECT_NE(line.find("null SoundEffect"), std::string::npos) << line;
}

TEST_F(DecoratingBehavioursTest, TheStartersFindTheirTimelineAndCamera) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    engine::SceneObject* sign = engine::SceneObject::Create("Sign");
    auto* canvas = sign->AddComponent<engine::Canvas>();
    // The camera is not handed to the component; it has to find the tagged one by itself.
    sign->AddComponent<SetMainCameraToCanvas>();
    Tick();
    EXPECT_EQ(canvas->worldCamera(), camera);

    engine::SceneObject* show = engine::SceneObject::Create("Show");
    auto* director = show->AddComponent<engine::TimelineDirector>();
    // Makes sure that the director is not already playing, so that only Play() can account for the
    // check below.
    director->Stop();
    show->AddComponent<PlayTimeline>()->Play();
    EXPECT_TRUE(director->isPlaying());
    // With no director on its object, Play() has to return without failing; getting past this line
    // is the check.
    engine::SceneObject::Create("Bare")->AddComponent<PlayTimeline>()->Play();
}

}  // namespace
}  // namespace vexa::test
