// The blink record's defaults and its value semantics: equality, hash and text over all four fields.
#include "game/core/config/BlinkSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace vexa {
namespace {

TEST(BlinkSettingsTest, DefaultsAreAWhiteDoubleBlinkOnTheFiveKeyCurve) {
    const BlinkSettings settings;
    EXPECT_EQ(settings.color, engine::Color::White());
    EXPECT_EQ(settings.loopCount, 2);
    EXPECT_FLOAT_EQ(settings.duration, 0.2f);
    // The curve rises from 0 to 1 by 0.4, holds through 0.6 and is back at 0 at the end.
    const std::vector<engine::Keyframe> keys = {{0.0f, 0.0f, 0.0f, 0.5f},
                                                {0.4f, 1.0f, 0.5f, 0.0f},
                                                {0.5f, 1.0f, 0.0f, 0.0f},
                                                {0.6f, 1.0f, 0.0f, 0.5f},
                                                {1.0f, 0.0f, 0.0f, 0.5f}};
    EXPECT_EQ(settings.curve.keys(), keys);
    EXPECT_EQ(settings.ToString(),
              "BlinkSettings { color = (1, 1, 1, 1), loopCount = 2, duration = 0.2, curve = [(0, 0, 0, 0.5), "
              "(0.4, 1, 0.5, 0), (0.5, 1, 0, 0), (0.6, 1, 0, 0.5), (1, 0, 0, 0.5)] }");
}

TEST(BlinkSettingsTest, EveryFieldTakesPartInEqualityAndHash) {
    // Variant 0 keeps the defaults and each of the others changes one field. If equality
    // overlooked a field, that variant would equal variant 0 and the set would hold four entries,
    // not five.
    std::vector<BlinkSettings> variants(5);
    variants[1].color = {1.0f, 0.0f, 0.0f, 1.0f};
    variants[2].loopCount = -1;
    variants[3].duration = 0.5f;
    variants[4].curve = engine::AnimationCurve::Linear();
    std::unordered_set<BlinkSettings> distinct(variants.begin(), variants.end());
    // Differing hashes are not required for this: the set tells values with the same hash apart by
    // equality.
    EXPECT_EQ(distinct.size(), variants.size());
    for (size_t i = 1; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(variants[i] == variants[0]);
        EXPECT_NE(variants[i].ToString(), variants[0].ToString());
        const BlinkSettings copy = variants[i];
        EXPECT_EQ(copy, variants[i]);
        // Equal values must hash alike, or an unordered set could miss an entry it already holds.
        EXPECT_EQ(std::hash<BlinkSettings>{}(copy), std::hash<BlinkSettings>{}(variants[i]));
    }
}

}  // namespace
}  // namespace vexa
