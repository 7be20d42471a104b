/*
 * Creates one object in a fresh engine world, expects it active and runs one frame.
 */
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {
using EngineSmokeTest = vexa::test::EngineFixture;
TEST_F(EngineSmokeTest, CreatesAnObject) {
    auto* o = engine::SceneObject::Create("a");
    EXPECT_TRUE(o->activeInHierarchy());
    Tick();
}
}  // namespace
