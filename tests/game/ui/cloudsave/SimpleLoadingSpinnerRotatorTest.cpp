// The syncing spinner as its template authors it: it turns at its speed in scaled game time.
#include "game/ui/popups/cloudsave/SimpleLoadingSpinnerRotator.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class SimpleLoadingSpinnerRotatorTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        auto op = LoadScene("Spinner", R"({"objects": [
            {"id": 1, "name": "Syncing", "components": [{"type": "SimpleLoadingSpinnerRotator", "fields": {
                "_spinner": {"object": 2}, "_rotationSpeed": 90}}]},
            {"id": 2, "name": "Spinner", "parent": 1}]})");
        ASSERT_FALSE(op->failed()) << op->error();
        rotator = engine::FindObjectOfType<SimpleLoadingSpinnerRotator>();
        ASSERT_NE(rotator, nullptr);
        spinner = rotator->transform().Find("Spinner");
        ASSERT_NE(spinner, nullptr);
    }
    // How far the spinner stands from `from` turned by `degrees` about its backward axis (0 when exactly there).
    float OffBy(const engine::Quaternion& from, float degrees) const {
        const engine::Quaternion expected = from * engine::math::Euler(engine::Vector3(0.0f, 0.0f, -degrees));
        return 1.0f - std::abs(glm::dot(spinner->localRotation(), expected));
    }

    SimpleLoadingSpinnerRotator* rotator = nullptr;
    engine::Transform* spinner = nullptr;
};

TEST_F(SimpleLoadingSpinnerRotatorTest, ItTurnsClockwiseAtItsSpeedInScaledTime) {
    EXPECT_FLOAT_EQ(rotator->rotationSpeed(), 90.0f);
    Frames(2);
    const engine::Quaternion start = spinner->localRotation();
    Frames(30, 1.0 / 60.0);
    EXPECT_LT(OffBy(start, 45.0f), 1e-6f) << "half a second at 90 degrees a second";
    EXPECT_GT(OffBy(start, -45.0f), 1e-3f) << "the other way round";
    // Paused, it stands still.
    engine::Time::SetTimeScale(0.0f);
    const engine::Quaternion paused = spinner->localRotation();
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(spinner->localRotation(), paused);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NE(start, paused);
}

}  // namespace
}  // namespace vexa::test
