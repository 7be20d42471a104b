/*
 * Checks the component that switches its scene object on or off by the quality level: first the
 * bare rule over a flag and an index, then live objects driven by quality changes, and last the
 * listener count after a destruction. The fixture puts a strong device in place before it
 * initialises the quality state, so the live tests start from a high level.
 */
#include "framework/device/ToggleOnLowQuality.h"

#include "engine/core/SceneObject.h"
#include "framework/device/GameQuality.h"
#include "tests/framework/device/DeviceTesting.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using vexa::GameQuality;
using vexa::ToggleOnLowQuality;

class ToggleOnLowQualityTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vexa::test::SetStrongDevice();
        GameQuality::Init(vexa::test::FixedRequirements{});
    }

    static ToggleOnLowQuality* Make(bool low) {
        // Created inactive and activated after the flag is set, so the component does not start
        // with the wrong flag.
        SceneObject* o = SceneObject::Create(low ? "LowOnly" : "HighOnly", nullptr, false);
        auto* t = o->AddComponent<ToggleOnLowQuality>();
        t->enableOnLowQuality = low;
        o->SetActive(true);
        return t;
    }
};

TEST_F(ToggleOnLowQualityTest, ActiveAtTheLowLevelOrOnlyAtAHighOne) {
    struct Case {
        bool enableOnLowQuality;
        int qualityIndex;
        bool active;
    };
    // Index 0 and below count as low: with the flag true, -1 is active and 1 is not; with it
    // false, the two swap.
    const Case cases[] = {{true, 0, true},    {true, -1, true}, {true, 1, false}, {false, 0, false},
                          {false, -1, false}, {false, 1, true}, {false, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enableOnLowQuality << " " << c.qualityIndex);
        EXPECT_EQ(ToggleOnLowQuality::ShouldBeActive(c.enableOnLowQuality, c.qualityIndex), c.active);
    }
}

TEST_F(ToggleOnLowQualityTest, StartAppliesTheLevelAndEveryChangeIsFollowedEvenWhileInactive) {
    ToggleOnLowQuality* low = Make(true);
    ToggleOnLowQuality* high = Make(false);
    Tick();
    EXPECT_FALSE(low->sceneObject().activeSelf());
    EXPECT_TRUE(high->sceneObject().activeSelf());

    GameQuality::SetSuggestedQuality(0);
    // The low object has been inactive since the first frame, so it can come back only if its
    // subscription outlives deactivation.
    EXPECT_TRUE(low->sceneObject().activeSelf());
    EXPECT_FALSE(high->sceneObject().activeSelf());

    GameQuality::SetSuggestedQuality(1);
    EXPECT_FALSE(low->sceneObject().activeSelf());
    EXPECT_TRUE(high->sceneObject().activeSelf());
}

TEST_F(ToggleOnLowQualityTest, ADestroyedToggleLeavesTheEvent) {
    ToggleOnLowQuality* low = Make(true);
    Tick();
    EXPECT_EQ(GameQuality::OnQualityIndexChanged.Count(), 1);
    engine::Object::Destroy(&low->sceneObject());
    Tick();
    EXPECT_EQ(GameQuality::OnQualityIndexChanged.Count(), 0);
    // A change raised with no listener left must not reach the destroyed component.
    GameQuality::SetSuggestedQuality(0);
}

}  // namespace
