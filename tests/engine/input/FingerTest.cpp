/*
 * Checks how touches become finger events and the finger list read through Input. Tests queue
 * input first, on script_ with frame delays or on a ManualSource when several events must land in
 * one poll, then run frames and compare. A FingerRecorder made before those frames copies fingers
 * as they are raised, so order and values can be checked afterwards. Input and Time are global, so
 * a test that loops over cases rebuilds the fixture each time.
 */
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputFixture.h"

namespace {

using engine::Finger;
using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vector2;
using vexa::test::FingerRecorder;
using vexa::test::ManualSource;

using FingerTest = vexa::test::InputFixture;

// The lift takes a frame of its own: the three points are read in frames 1 to 3 and the up comes
// in frame 4, without an update or a gesture. No tap follows, as the finger ended about 58 pixels
// from its start and the default limit here is 42.
TEST_F(FingerTest, APathGivesDownUpdatesAndUpWithFrameDeltasAndItsStart) {
    FingerRecorder recorder;
    script_->Drag({{100, 100}, {110, 130}, {150, 130}});
    Frames(script_->framesUntilIdle());

    EXPECT_EQ(recorder.order, (std::vector<std::string>{"down 0", "update 0", "gesture 1", "update 0", "gesture 1",
                                                        "update 0", "gesture 1", "up 0"}));
    const auto updates = recorder.Of("update");
    ASSERT_EQ(updates.size(), 3u);
    const Vector2 deltas[] = {{0, 0}, {10, 30}, {40, 0}};
    for (std::size_t i = 0; i < updates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(updates[i].frame, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(updates[i].finger.screenDelta(), deltas[i]);
        EXPECT_EQ(updates[i].finger.startScreenPosition, Vector2(100, 100));
        EXPECT_TRUE(updates[i].finger.isActive);
    }
    EXPECT_EQ(updates[2].finger.swipeScreenDelta(), Vector2(50, 30));

    const auto ups = recorder.Of("up");
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_FALSE(ups[0].finger.isActive);
    EXPECT_EQ(ups[0].finger.screenPosition, Vector2(150, 130));
    EXPECT_EQ(ups[0].frame, 4);
    // fingerCount leaves out a finger lifted this frame while fingers() still lists it, so the two
    // differ until the next Tick.
    EXPECT_EQ(Input::fingerCount(), 0);
    ASSERT_EQ(Input::fingers().size(), 1u);  // still readable in its release frame
    Tick();
    EXPECT_TRUE(Input::fingers().empty());
}

TEST_F(FingerTest, EventsAreRaisedDownsUpdatesUpsTapsThenTheGestureAndIndicesAreReused) {
    FingerRecorder recorder;
    // Delays count from the call, not from the previous event: 0, 1, 1 and 2 land in frames 1, 2,
    // 2 and 3. Frame 2 therefore holds both a new finger and the lift of the first.
    const auto a = script_->FingerDown({10, 10});
    script_->FingerDown({500, 500}, 1);
    script_->FingerUp(a, 1);
    script_->FingerDown({900, 900}, 2);
    Frames(2);
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"down 0", "update 0", "gesture 1",
                                                        // the new finger takes index 1: 0 is still being lifted
                                                        "down 1", "update 1", "up 0", "tap 0", "gesture 1"}));
    recorder.Clear();
    Tick();
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"down 0", "update 0", "update 1", "gesture 2"}));
    EXPECT_EQ(Input::fingerCount(), 2);
    ASSERT_NE(Input::FindFinger(0), nullptr);
    // Index 0 is free once the release frame is over, so a stored index may later find a different
    // finger.
    EXPECT_EQ(Input::FindFinger(0)->startScreenPosition, Vector2(900, 900));
    EXPECT_EQ(Input::FindFinger(5), nullptr);
}

TEST_F(FingerTest, ADownAndUpWithinOneFrameGivesDownThenUpWithoutAnUpdate) {
    auto& source = Input::AddSource<ManualSource>();
    FingerRecorder recorder;
    source.next = {TouchEvent{1, TouchPhase::Down, {40, 40}}, TouchEvent{1, TouchPhase::Up, {40, 40}}};
    Tick();
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"down 0", "up 0", "tap 0"}));
    EXPECT_EQ(Input::fingerCount(), 0);
}

TEST_F(FingerTest, StartedOverInterfaceIsAskedOnceWhereTheFingerGoesDown) {
    std::vector<Vector2> asked;
    Input::SetPointerOverInterfaceQuery([&](Vector2 p) {
        asked.push_back(p);
        return p.x < 100;  // a panel along the left edge
    });
    FingerRecorder recorder;
    // The drags cross the panel edge at x = 100 in opposite directions, so asking again on a move
    // would change the flag. Index 0 starts at x = 50 and stays true, index 1 starts at 400 and
    // stays false.
    script_->Drag({{50, 300}, {400, 300}});
    script_->Drag({{400, 600}, {50, 600}});
    Frames(script_->framesUntilIdle());
    EXPECT_EQ(asked, (std::vector<Vector2>{{50, 300}, {400, 600}}));
    for (const auto& r : recorder.records) {
        SCOPED_TRACE(r.kind + " " + std::to_string(r.finger.index));
        EXPECT_EQ(r.finger.startedOverInterface, r.finger.index == 0);
    }

    Input::SetPointerOverInterfaceQuery(nullptr);
    EXPECT_FALSE(Input::IsPointerOverInterface({50, 300}));
}

TEST_F(FingerTest, AThrowingInterfaceQueryReadsAsNotOverTheInterfaceAndIsLoggedOnce) {
    Input::SetPointerOverInterfaceQuery([](Vector2) -> bool { throw std::runtime_error("canvas gone"); });
    script_->FingerDown({1, 1});
    script_->FingerDown({2, 2});
    Tick();
    ASSERT_EQ(Input::fingerCount(), 2);
    EXPECT_FALSE(Input::fingers()[0].startedOverInterface);
    EXPECT_FALSE(Input::fingers()[1].startedOverInterface);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

TEST_F(FingerTest, AgeCountsUnscaledTimeFromTheDownFrame) {
    // Scaled time stands still at 0, so only unscaled time can make age grow. The down frame's own
    // 0.1 s is not counted: 0.1 + 0.25 = 0.35.
    engine::Time::SetTimeScale(0.0f);
    script_->FingerDown({1, 1});
    Tick(0.1);
    EXPECT_FLOAT_EQ(Input::fingers()[0].age, 0.0f);
    Tick(0.1);
    Tick(0.25);
    EXPECT_NEAR(Input::fingers()[0].age, 0.35f, 1e-6f);
}

struct TapCase {
    const char* name;
    int holdFrames;             // frames between down and up, at 1/60 s
    std::vector<Vector2> path;  // moves after the down at (500, 500)
    bool tap;
};

TEST_F(FingerTest, ATapIsAShortPressThatNeverWentFar) {
    // Defaults: 0.2 s and 0.1 inch, which is 42 pixels on the 420 dpi test screen.
    const TapCase cases[] = {
        {"quick and still", 1, {}, true},
        {"a small wobble", 3, {{510, 505}}, true},
        {"held too long", 20, {}, false},
        {"moved away", 3, {{600, 500}}, false},
        {"went out and came back", 3, {{600, 500}, {500, 500}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine keeps a tap of one case from counting towards the next. The recorder is
        // made after SetUp and dies with the iteration, so it hears this case alone.
        TearDown();
        SetUp();
        FingerRecorder recorder;
        const auto touch = script_->FingerDown({500, 500});
        // Moves land 1, 2, ... frames after the down, so path must be shorter than holdFrames for
        // them all to come before the up.
        for (std::size_t i = 0; i < c.path.size(); ++i)
            script_->FingerMove(touch, c.path[i], static_cast<int>(i) + 1);
        script_->FingerUp(touch, c.holdFrames);
        Frames(script_->framesUntilIdle());
        ASSERT_EQ(recorder.Of("up").size(), 1u);
        // A hold of 20 frames is 0.33 s, over the limit. The wobble is about 11 pixels and passes;
        // 100 pixels fails even if the finger returns to its start, because the farthest distance
        // counts, not the last.
        EXPECT_EQ(recorder.Of("up")[0].finger.tap, c.tap);
        EXPECT_EQ(recorder.Of("tap").size(), c.tap ? 1u : 0u);
    }
}

TEST_F(FingerTest, TapsInQuickSuccessionCountUp) {
    FingerRecorder recorder;
    script_->Drag({{300, 300}});
    script_->Drag({{305, 300}}, 3);
    script_->Drag({{800, 800}}, 6);  // elsewhere: a new first tap
    Frames(script_->framesUntilIdle());
    const auto taps = recorder.Of("tap");
    ASSERT_EQ(taps.size(), 3u);
    // The second tap is 5 pixels from the first and counts on. The third follows after the same
    // gap in frames, so it is distance that starts the count again.
    EXPECT_EQ(taps[0].finger.tapCount, 1);
    EXPECT_EQ(taps[1].finger.tapCount, 2);
    EXPECT_EQ(taps[2].finger.tapCount, 1);
}

TEST_F(FingerTest, ARepeatedDownMovesTheFingerRatherThanAddingOne) {
    auto& source = Input::AddSource<ManualSource>();
    source.next = {TouchEvent{3, TouchPhase::Down, {10, 10}}};
    Tick();
    // Id 3 is still touching, so its second down is read as a move from x = 10 to 30. Ids 99 and
    // 98 belong to no finger, and their events are ignored.
    source.next = {TouchEvent{3, TouchPhase::Down, {30, 10}}, TouchEvent{99, TouchPhase::Move, {0, 0}},
                   TouchEvent{98, TouchPhase::Up, {0, 0}}};
    FingerRecorder recorder;
    Tick();
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"update 0", "gesture 1"}));
    EXPECT_EQ(recorder.records[0].finger.screenDelta(), Vector2(20, 0));
    EXPECT_EQ(Input::fingerCount(), 1);
}

TEST_F(FingerTest, PositionsThatAreNotNumbersAreDroppedButAnUpStillLifts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto& source = Input::AddSource<ManualSource>();
    source.next = {TouchEvent{1, TouchPhase::Down, {nan, 5}}, TouchEvent{2, TouchPhase::Down, {20, 20}}};
    Tick();
    ASSERT_EQ(Input::fingerCount(), 1);
    source.next = {TouchEvent{2, TouchPhase::Move, {inf, 20}}, engine::MouseMoveEvent{{nan, nan}}};
    Tick();
    EXPECT_EQ(Input::fingers()[0].screenPosition, Vector2(20, 20));
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    // An up must lift even with a bad position, or the finger would stay down. It keeps the last
    // good position.
    source.next = {TouchEvent{2, TouchPhase::Up, {nan, nan}}};
    Tick();
    EXPECT_EQ(Input::fingerCount(), 0);
    EXPECT_EQ(Input::fingers()[0].screenPosition, Vector2(20, 20));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 2);  // once for touches, once for the mouse
}

TEST_F(FingerTest, HandlersThatChangeSourcesDuringTheRaiseSeeConsistentFingers) {
    std::vector<Vector2> starts;
    auto sub = Input::OnFingerDown.Subscribe([&](const Finger& f) {
        Input::RemoveSource(*script_);  // releases this finger next frame
        Input::AddSource<ManualSource>();
        starts.push_back(f.startScreenPosition);
    });
    auto ups = Input::OnFingerUp.Subscribe([&](const Finger& f) { starts.push_back(f.screenPosition); });
    script_->FingerDown({7, 8});
    script_->FingerDown({9, 10});
    Frames(2);
    EXPECT_EQ(starts, (std::vector<Vector2>{{7, 8}, {9, 10}, {7, 8}, {9, 10}}));
    // The down handler ran once per finger and added a source each time; the script is gone.
    EXPECT_EQ(Input::sourceCount(), 2u);
}

// Reads the fingers from Update as a floating joystick would: the offset of each touching finger from its start.
class OffsetReader : public engine::Component {
public:
    std::vector<Vector2> offsets;
    // isActive leaves out a finger in its release frame, which fingers() still lists.
    void Update() override {
        for (const Finger& f : Input::fingers())
            if (f.isActive) offsets.push_back(f.swipeScreenDelta());
    }
};

TEST_F(FingerTest, UpdateReadsTheFramesFingersAndDownHandlersCountEveryFingerOfTheFrame) {
    auto* reader = engine::SceneObject::Create("Reader")->AddComponent<OffsetReader>();
    std::vector<int> counts;
    auto sub = Input::OnFingerDown.Subscribe([&](const Finger&) { counts.push_back(Input::fingerCount()); });
    script_->Drag({{100, 100}, {130, 100}});
    script_->FingerDown({600, 600}, 1);  // a second finger while the first drags
    Frames(3);
    // Update sees a finger in the frame of its down. Frame 2 gives (30, 0) for the drag and (0, 0)
    // for the second finger; frame 3 gives only the second, as the drag is being lifted.
    EXPECT_EQ(reader->offsets, (std::vector<Vector2>{{0, 0}, {30, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

}  // namespace
