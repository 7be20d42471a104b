/*
 * Checks that a positive target frame rate reads back as set, while zero, negative rates and a
 * reset all read back as -1.
 */
#include "engine/app/Application.h"

#include "tests/support/EngineFixture.h"

namespace {

using engine::Application;

class ApplicationTest : public vexa::test::EngineFixture {};

TEST_F(ApplicationTest, TheTargetFrameRateIsThePlatformsUntilAPositiveRateIsAsked) {
    EXPECT_EQ(Application::targetFrameRate(), -1);
    struct Case {
        int set;
        int read;
    };
    // The refused values follow positive ones, so reading -1 shows that they clear the earlier
    // rate.
    const Case cases[] = {{30, 30}, {150, 150}, {0, -1}, {60, 60}, {-5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Application::SetTargetFrameRate(c.set);
        EXPECT_EQ(Application::targetFrameRate(), c.read);
    }
    Application::SetTargetFrameRate(30);
    Application::ResetForTests();
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

}  // namespace
