/*
 * Loads small animation assets that the fixture writes and checks which clip they hand out.
 * Weighted picks are random, so they are tested by share: Count draws thousands of times and
 * tallies the clips by pointer. That works only because loading a path again gives the same clip
 * object, which lets Clip name the expected key.
 */
#include "game/actors/animation/Animation.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/ClipTransition.h"
#include "engine/content/Assets.h"
#include "framework/utils/Random.h"
#include "game/actors/animation/RandomAnimation.h"
#include "game/actors/animation/SingleAnimation.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class AnimationTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        for (const char* name : {"a", "b", "c"}) {
            Write(std::string("assets/anim/") + name + ".json",
                  R"({"type": "AnimationClip", "fields": {"length": 1}})");
            // The path is cut in the middle of a JSON string: the name lands after assets/anim/
            // and the next piece closes the quote.
            Write(std::string("assets/anim/single_") + name + ".json",
                  std::string(R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "assets/anim/)") +
                      name + R"(.json"}, "fadeDuration": 0.1}}})");
        }
    }
    // A failed load is recorded and gives null without ending the test, since the fatal gtest
    // checks cannot be used in a function that returns a value. Tests that dereference the result
    // assert on it first.
    template <class T>
    T* Load(const std::string& path) {
        auto loaded = engine::Assets::Load<T>(path);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error().message);
        return loaded ? *loaded : nullptr;
    }
    engine::AnimationClip* Clip(const char* name) {
        return Load<engine::AnimationClip>(std::string("assets/anim/") + name + ".json");
    }
    // How often each clip comes out of `draws` picks.
    static std::map<const engine::AnimationClip*, int> Count(const Animation& animation, int draws) {
        std::map<const engine::AnimationClip*, int> counts;
        for (int i = 0; i < draws; ++i) {
            const engine::ClipTransition* clip = animation.GetClip();
            // Draws that give no clip are tallied under null, so a test can see them too.
            ++counts[clip != nullptr ? clip->Clip.Get() : nullptr];
        }
        return counts;
    }
};

TEST_F(AnimationTest, SingleAnimationGivesItsClipWithTheAuthoredTransition) {
    auto* single = Load<SingleAnimation>("assets/anim/single_a.json");
    ASSERT_NE(single, nullptr);
    const engine::ClipTransition* clip = single->GetClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Clip.Get(), Clip("a"));
    EXPECT_FLOAT_EQ(clip->fadeDuration, 0.1f);
}

// Only the second entry states its weight, so equal shares also show that an omitted weight counts
// as 1. With 3000 draws the expected 1000 has a standard deviation of about 26, and the tolerance
// of 120 leaves room for more than four of them.
TEST_F(AnimationTest, EqualWeightsPickEveryClipAboutEquallyOften) {
    Write("assets/anim/random.json", R"({"type": "RandomAnimation", "fields": {"_animations": [
        {"animation": {"asset": "assets/anim/single_a.json"}},
        {"animation": {"asset": "assets/anim/single_b.json"}, "weight": 1},
        {"animation": {"asset": "assets/anim/single_c.json"}}]}})");
    auto* random = Load<Animation>("assets/anim/random.json");
    ASSERT_NE(random, nullptr);
    const auto counts = Count(*random, 3000);
    for (const char* name : {"a", "b", "c"}) {
        SCOPED_TRACE(name);
        // at would throw for a clip that never came up, so that case is turned into a count of 0.
        EXPECT_NEAR(counts.count(Clip(name)) ? counts.at(Clip(name)) : 0, 1000, 120);
    }
    EXPECT_EQ(counts.count(nullptr), 0u);
}

TEST_F(AnimationTest, NestedRandomAnimationResolvesThroughItsOwnDraw) {
    // Half the time the outer draw takes "a"; the other half the inner one splits between "b" and "c" (weight 0
    // never drawn, so "a" inside the inner list never shows).
    Write("assets/anim/inner.json", R"({"type": "RandomAnimation", "fields": {"_animations": [
        {"animation": {"asset": "assets/anim/single_b.json"}},
        {"animation": {"asset": "assets/anim/single_a.json"}, "weight": 0},
        {"animation": {"asset": "assets/anim/single_c.json"}}]}})");
    // Equal outer weights give each side 2000 of the 4000 draws. If the inner weight of 0 were
    // taken as 1, "a" would rise to about 2667 and fail the check.
    Write("assets/anim/outer.json", R"({"type": "RandomAnimation", "fields": {"_animations": [
        {"animation": {"asset": "assets/anim/single_a.json"}, "weight": 2},
        {"animation": {"asset": "assets/anim/inner.json"}, "weight": 2}]}})");
    auto* outer = Load<Animation>("assets/anim/outer.json");
    ASSERT_NE(outer, nullptr);
    const auto counts = Count(*outer, 4000);
    EXPECT_NEAR(counts.at(Clip("a")), 2000, 150);
    EXPECT_NEAR(counts.at(Clip("b")), 1000, 120);
    EXPECT_NEAR(counts.at(Clip("c")), 1000, 120);
}

TEST_F(AnimationTest, EmptyRandomAnimationGivesNoClip) {
    Write("assets/anim/empty.json", R"({"type": "RandomAnimation"})");
    auto* empty = Load<Animation>("assets/anim/empty.json");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetClip(), nullptr);
}

TEST_F(AnimationTest, AnAnimationThatReachesItselfIsRefusedAtLoad) {
    // Nested draws recurse, so a loop must never get as far as GetClip.
    Write("assets/anim/ping.json", R"({"type": "RandomAnimation", "fields": {"_animations": [
        {"animation": {"asset": "assets/anim/pong.json"}}]}})");
    // This one also has a way out through single_a, and the load still has to be refused: a loop
    // that is merely possible is enough.
    Write("assets/anim/pong.json", R"({"type": "RandomAnimation", "fields": {"_animations": [
        {"animation": {"asset": "assets/anim/single_a.json"}}, {"animation": {"asset": "assets/anim/ping.json"}}]}})");
    EXPECT_FALSE(engine::Assets::Load<Animation>("assets/anim/ping.json"));
}

}  // namespace
}  // namespace vexa::test
