/*
 * Checks that a swapper replaces one child of a slot with an instance of a template and keeps its
 * place among the siblings. SetUp writes the template, Load builds the slot and returns the
 * swapper, and Children lists the slot's child names in order. The tests read that list after a
 * tick, when the replaced object has left it.
 */
#include "framework/anim/ObjectInstanceSwapper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "framework/anim/SwapperHandler.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::Vector3;

class ObjectInstanceSwapperTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The tower's position differs from the slot's x of 10, so its local (1, 2, 3) can't be
        // mistaken for a world position, which would be x = 11.
        Write("templates/tower.json",
              R"({"objects": [{"id": 1, "name": "Tower", "transform": {"position": [1, 2, 3]}}]})");
    }
    // A slot at x = 10 with children First, Current (the swapper's target, unless `target` is false) and Last.
    vexa::ObjectInstanceSwapper* Load(const std::string& options, bool target = true) {
        const std::string targetField = target ? R"(, "_target": {"object": 4})" : "";
        auto op = LoadScene("Look", R"({"objects": [
            {"id": 1, "name": "Look", "components": [{"type": "SwapperHandler", "fields": {"_swappers": [
                {"$type": "ObjectInstanceSwapper", "_options": )" +
                                        options + targetField + R"(}]}}]},
            {"id": 2, "name": "Slot", "parent": 1, "transform": {"position": [10, 0, 0]}},
            {"id": 3, "name": "First", "parent": 2},
            {"id": 4, "name": "Current", "parent": 2},
            {"id": 5, "name": "Last", "parent": 2}]})");
        EXPECT_FALSE(op->failed()) << op->error();
        slot = op->scene()->GetRootObjects()[0]->transform().Find("Slot");
        auto* handler = op->scene()->GetRootObjects()[0]->GetComponent<vexa::SwapperHandler>();
        // The handler keeps ownership, so the pointer is good only while the scene's handler
        // lives. The cast gives null if the first swapper is of another type.
        return dynamic_cast<vexa::ObjectInstanceSwapper*>(handler->Swappers()[0].get());
    }
    std::string Children() const {
        std::string out;
        for (engine::Transform* c : slot->children())
            out += (out.empty() ? "" : " ") + c->sceneObject().name();
        return out;
    }

    engine::Transform* slot = nullptr;
};

// Current stands between First and Last, so adding the tower at either end of the list would show.
// Its local position must come from the template unchanged.
TEST_F(ObjectInstanceSwapperTest, TheNewInstanceTakesTheOldOnesPlaceByItsLocalLayout) {
    vexa::ObjectInstanceSwapper* swapper = Load(R"([{"template": "templates/tower.json"}])");
    swapper->Swap(0);
    Tick();
    EXPECT_EQ(Children(), "First Tower Last");
    ASSERT_NE(swapper->target(), nullptr);
    EXPECT_EQ(swapper->target()->name(), "Tower");
    EXPECT_EQ(swapper->target()->transform().localPosition(), Vector3(1, 2, 3));
    // A second swap replaces the instance it made.
    swapper->Swap(0);
    Tick();
    EXPECT_EQ(Children(), "First Tower Last");
}

// A null option removes Current and leaves no target to take the place from. The swapper therefore
// has to remember the parent and the position in the list, or the tower would land after Last or
// not appear.
TEST_F(ObjectInstanceSwapperTest, AfterAnEmptyOptionTheNextInstanceStillFindsThePlace) {
    vexa::ObjectInstanceSwapper* swapper = Load(R"([null, {"template": "templates/tower.json"}])");
    swapper->Swap(0);
    Tick();
    EXPECT_EQ(Children(), "First Last");
    EXPECT_EQ(swapper->target(), nullptr);
    swapper->Swap(1);
    Tick();
    EXPECT_EQ(Children(), "First Tower Last");
}

// With no target authored and none seen before, no place is known. Both swaps must leave the
// children alone, and the second one must not repeat the warning.
TEST_F(ObjectInstanceSwapperTest, WithoutAnInstanceToReplaceItWarnsOnceAndMakesNothing) {
    vexa::ObjectInstanceSwapper* swapper = Load(R"([{"template": "templates/tower.json"}])", false);
    swapper->Swap(0);
    swapper->Swap(0);
    Tick();
    EXPECT_EQ(Children(), "First Current Last");
    EXPECT_EQ(swapper->target(), nullptr);
    ASSERT_EQ(CountLogged(engine::LogType::Warning), 1);
    // The warning has to name the field that needs filling in.
    EXPECT_NE(Logged()[0].find("_target"), std::string::npos);
}

}  // namespace
