// The loot value (equal by currency, flattened row by row) and the seeker that carries an object into another.
#include "game/core/loot/Loot.h"

#include <unordered_set>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/loot/ObjectSeeker.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// The hash has to agree with equality, or the set would keep both meat values. Of the three values
// put in, 5 and 7 meat collapse into one and the wood stays, so the size is 2.
TEST(LootTest, ValuesAreEqualAndHashAlikeByCurrencyWhateverTheirAmounts) {
    EXPECT_EQ(Loot(CurrencyType::Meat, 5), Loot(CurrencyType::Meat, 7));
    EXPECT_NE(Loot(CurrencyType::Meat, 5), Loot(CurrencyType::Wood, 5));
    const std::unordered_set<Loot> set = {Loot(CurrencyType::Meat, 5), Loot(CurrencyType::Meat, 7),
                                          Loot(CurrencyType::Wood, 5)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(LootTest, FlattenKeepsEveryValueRowByRow) {
    const Loot a(CurrencyType::Meat, 1), b(CurrencyType::Meat, 2), c(CurrencyType::Wood, 3);
    // The empty middle row adds nothing and breaks nothing: 2 + 0 + 1 values give 3, in the order
    // of the rows.
    const std::vector<Loot> flat = Loot::Flatten({{a, b}, {}, {c}});
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(flat[0].amount, 1);  // both meats stay: flattening does not merge equal values
    EXPECT_EQ(flat[1].amount, 2);
    EXPECT_EQ(flat[2].type, CurrencyType::Wood);
    EXPECT_TRUE(Loot::Flatten({}).empty());
}

class ObjectSeekerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        seeker = engine::SceneObject::Create("Egg")->AddComponent<ObjectSeeker>();
        nest = engine::SceneObject::Create("Nest");
        nest->transform().SetPosition({4.0f, 0.0f, 0.0f});
        sub = seeker->Arrived.Subscribe([this] { ++arrivals; });
    }
    ObjectSeeker* seeker = nullptr;
    engine::SceneObject* nest = nullptr;
    engine::Subscription sub;
    int arrivals = 0;
};

TEST_F(ObjectSeekerTest, ASeekTakesHalfASecondEasingInAndShrinkingAwayAndArrivesOnce) {
    seeker->Seek(nest->transform());
    Frames(15, 0.02);  // 0.3 s
    const float x = seeker->transform().position().x;
    EXPECT_GT(x, 0.0f);
    // After 0.3 s of a 0.5 s seek a straight line would be at 4 * 0.6 = 2.4. The bound is 4 * 0.36
    // = 1.44, so the start must be slower than even a quadratic ease.
    EXPECT_LT(x, 4.0f * 0.6f * 0.6f);  // eases in: behind the straight line's 60 %
    EXPECT_GT(seeker->transform().localScale().x, 0.5f);
    EXPECT_EQ(arrivals, 0);

    // The target moves in mid-flight, so ending at y = 2 proves that its position is not just
    // taken once when the seek begins.
    nest->transform().SetPosition({4.0f, 2.0f, 0.0f});  // it follows a moving target
    Frames(15, 0.02);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(seeker->transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(seeker->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(seeker->transform().localScale().x, 0.0f, 1e-3f);
    // Another 0.6 s, longer than a whole seek, must not raise the count again.
    Frames(30, 0.02);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ObjectSeekerTest, ATargetDestroyedHalfWayOrACancelStopsTheSeekWithoutArriving) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy);
        // Both passes use the same seeker, which the first one leaves part of the way along, so it
        // goes back to the start.
        seeker->transform().SetPosition({0.0f, 0.0f, 0.0f});
        engine::SceneObject* target = engine::SceneObject::Create("Target");
        target->transform().SetPosition({4.0f, 0.0f, 0.0f});
        seeker->Seek(target->transform());
        // 12 frames are 0.24 s, a little under half of the seek.
        Frames(12, 0.02);
        if (destroy) {
            engine::Object::Destroy(target);
        } else {
            seeker->Cancel();
        }
        Tick(0.02);
        // The resting place is read one tick after the stop. The 40 frames that follow are 0.8 s,
        // so a seek still running would have moved on or arrived by then.
        const engine::Vector3 stopped = seeker->transform().position();
        Frames(40, 0.02);
        EXPECT_EQ(seeker->transform().position(), stopped);
        EXPECT_EQ(arrivals, 0);
    }
}

}  // namespace
}  // namespace vexa::test
