// Authored tween sequences from content: entries that follow or join, pauses, restarts, loops and delays, real
// time, and entries without a target.
#include "game/core/tweens/TweenAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/GameTime.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// The default tolerance suits values that should be exact at a frame boundary. A check that can be
// a frame off has to pass a wider one.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    return glm::length(a - b) < tolerance;
}

class TweenAnimatorTest : public ContentFixture {
protected:
    // The animator on object 1; object 2 ("Box") is what its entries move.
    TweenAnimator* Load(const std::string& elements, const std::string& options = "") {
        // The options text is spliced in directly before the "_animationElements" key, so options
        // that are not empty must end with a comma to keep the JSON valid.
        auto op = LoadScene("Tweens", R"({"objects": [
            {"id": 1, "name": "Animator", "components": [{"type": "TweenAnimator", "fields": {)" +
                                          options + R"("_animationElements": )" + elements + R"(}}]},
            {"id": 2, "name": "Box"}]})");
        // A failed load is reported here and gives nullptr, so the ASSERT_NE in the calling test
        // stops it before the animator or the box is used.
        EXPECT_FALSE(op->failed()) << op->error();
        if (op->failed()) return nullptr;
        // Root objects are taken by their order in the scene text: 0 is the animator, 1 the box.
        // Scale, Position and TurnY read this pointer, so they need a successful Load first.
        box = op->scene()->GetRootObjects().at(1);
        return op->scene()->GetRootObjects().at(0)->GetComponent<TweenAnimator>();
    }
    // `seconds` in frames of 1/100 s.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01); }
    Vector3 Scale() const { return box->transform().localScale(); }
    Vector3 Position() const { return box->transform().localPosition(); }
    float TurnY() const { return box->transform().localEulerAngles().y; }

    engine::SceneObject* box = nullptr;
};

// Timeline in seconds: scale and move share 0 to 1, the interval fills 1 to 1.5, and the turn runs
// from 1.5 to 2.5. All eases are linear, so a value at a given time can be worked out by hand.
const char* kFourEntries = R"([
    {"$type": "TweenScale", "target": {"object": 2, "component": "Transform"}, "duration": 1, "_ease": "Linear",
     "_from": {"x": 1, "y": 1, "z": 1}, "_endScale": {"x": 3, "y": 3, "z": 3}},
    {"$type": "TweenMove", "target": {"object": 2, "component": "Transform"}, "duration": 1, "appendType": "Join",
     "_ease": "Linear", "_from": {"x": 0, "y": 0, "z": 0}, "_endPosition": {"x": 4, "y": 0, "z": 0}},
    {"$type": "AppendInterval", "duration": 0.5},
    {"$type": "TweenRotate", "target": {"object": 2, "component": "Transform"}, "duration": 1, "_ease": "Linear",
     "_from": {"x": 0, "y": 0, "z": 0}, "_endRotation": {"x": 0, "y": 90, "z": 0}}])";

TEST_F(TweenAnimatorTest, JoinedEntriesRunTogetherThenThePauseThenTheNext) {
    TweenAnimator* animator = Load(kFourEntries);
    ASSERT_NE(animator, nullptr);
    animator->Play();
    EXPECT_TRUE(Near(Scale(), Vector3(1.0f))) << "start values at once";
    // Halfway through the joined pair: scale 1 + 2 * 0.5 = 2 and x 4 * 0.5 = 2, while the turn has
    // not begun.
    Run(0.5f);
    EXPECT_TRUE(Near(Scale(), Vector3(2.0f))) << Scale().x;
    EXPECT_TRUE(Near(Position(), Vector3(2.0f, 0.0f, 0.0f))) << Position().x;
    EXPECT_NEAR(TurnY(), 0.0f, 0.01f);
    // Now at 1.25 s, inside the interval, so the joined pair rests at its end values.
    Run(0.75f);
    EXPECT_TRUE(Near(Scale(), Vector3(3.0f)));
    EXPECT_TRUE(Near(Position(), Vector3(4.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(TurnY(), 0.0f, 0.01f) << "paused";
    // At 2.0 s the turn is 0.5 s in, half of 90 degrees.
    Run(0.75f);
    EXPECT_NEAR(TurnY(), 45.0f, 0.1f);
    // 2.6 s is just past the end at 2.5 s, so the sequence must also have stopped reporting itself
    // as playing.
    Run(0.6f);
    EXPECT_NEAR(TurnY(), 90.0f, 0.1f);
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(TweenAnimatorTest, PlayingAgainRestartsAndTheFirstStopsWhereItStood) {
    TweenAnimator* animator = Load(kFourEntries);
    ASSERT_NE(animator, nullptr);
    animator->Play();
    Run(0.5f);
    animator->Play();
    EXPECT_TRUE(Near(Scale(), Vector3(1.0f))) << "the start values again";
    Run(0.25f);
    // A quarter of the way from 1 to 3 is 1.5. The first sequence, had it gone on, would be at
    // 0.75 s and pull the scale towards 2.5.
    EXPECT_TRUE(Near(Scale(), Vector3(1.5f))) << "one sequence drives it, not two";
}

// The delay covers 0 to 0.5 s, the first loop grows from 1 to 2 by 1.0 s, and the yoyo loop
// shrinks back to 1 by 1.5 s.
TEST_F(TweenAnimatorTest, LoopsDelayAndEaseApplyPerEntry) {
    TweenAnimator* animator = Load(R"([
        {"$type": "TweenScale", "target": {"object": 2, "component": "Transform"}, "duration": 0.5,
         "_ease": "Linear", "_loops": 2, "_loopType": "Yoyo", "_delay": 0.5,
         "_from": {"x": 1, "y": 1, "z": 1}, "_endScale": {"x": 2, "y": 2, "z": 2}}])");
    ASSERT_NE(animator, nullptr);
    animator->Play();
    Run(0.4f);
    EXPECT_TRUE(Near(Scale(), Vector3(1.0f))) << "waiting out the delay";
    Run(0.35f);
    // 0.75 s is the middle of the growing loop. A frame changes the scale by 0.02, so 0.03 allows
    // for being one frame off, here and at the turning point.
    EXPECT_TRUE(Near(Scale(), Vector3(1.5f), 0.03f)) << Scale().x;
    Run(0.25f);
    EXPECT_TRUE(Near(Scale(), Vector3(2.0f), 0.03f));
    Run(0.6f);
    EXPECT_TRUE(Near(Scale(), Vector3(1.0f))) << "and back";
}

TEST_F(TweenAnimatorTest, PlaysWhenEnabledOnRealTimeWhenAsked) {
    // With the time scale at 0, a sequence on scaled time cannot advance, which separates the two
    // passes of the loop. Play is not called; enabling the component starts the sequence.
    GameTime::SetTimeScale(0.0f);
    for (const bool independent : {true, false}) {
        TweenAnimator* animator =
            Load(kFourEntries, std::string(R"("_playWhenEnabled": true, "_timeScaleIndependent": )") +
                                   (independent ? "true" : "false") + ",");
        ASSERT_NE(animator, nullptr);
        Run(0.5f);
        // The load's own frame counts too.
        EXPECT_EQ(std::fabs(Scale().x - 2.0f) < 0.05f, independent) << Scale().x;
        EXPECT_TRUE(animator->isPlaying());
        // Both objects are destroyed and a frame is run, so the next pass starts with a pair of
        // its own.
        engine::Object::Destroy(&animator->sceneObject());
        engine::Object::Destroy(box);
        Tick();
    }
}

TEST_F(TweenAnimatorTest, AnEntryWithoutATargetKeepsItsPlaceInTime) {
    // The move has no target but still takes up 0 to 1 s, so the scale entry runs from 1 to 2 s.
    // The null at the end must not upset the entries before it.
    TweenAnimator* animator = Load(R"([
        {"$type": "TweenMove", "duration": 1, "_endPosition": {"x": 9, "y": 9, "z": 9}},
        {"$type": "TweenScale", "target": {"object": 2, "component": "Transform"}, "duration": 1, "_ease": "Linear",
         "_from": {"x": 1, "y": 1, "z": 1}, "_endScale": {"x": 3, "y": 3, "z": 3}},
        null])");
    ASSERT_NE(animator, nullptr);
    animator->Play();
    Run(1.0f);
    EXPECT_TRUE(Near(Scale(), Vector3(1.0f)));
    // At 1.5 s the scale entry is half done: 1 + 2 * 0.5 = 2. Had the first entry been dropped,
    // the scale would already be 3.
    Run(0.5f);
    EXPECT_TRUE(Near(Scale(), Vector3(2.0f)));
    EXPECT_TRUE(Near(Position(), Vector3(0.0f))) << "nothing moved the box";
}

}  // namespace
}  // namespace vexa::test
