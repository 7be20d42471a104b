/*
 * Loads a small JSON scene and checks which of two children is active after a swapper handler
 * swaps. Load returns the handler, the tests call it with an option index, and Active joins the
 * names of the active children into one string to compare.
 */
#include "framework/anim/ActiveObjectSwapper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "framework/anim/SwapperHandler.h"
#include "tests/support/ContentFixture.h"

namespace {

class ActiveObjectSwapperTest : public vexa::test::ContentFixture {
protected:
    // A handler with one active-object swapper over `options`, and children A (active) and B (inactive).
    vexa::SwapperHandler* Load(const std::string& options) {
        auto op = LoadScene("Look", R"({"objects": [
            {"id": 1, "name": "Look", "components": [{"type": "SwapperHandler", "fields": {"_swappers": [
                {"$type": "ActiveObjectSwapper", "_options": )" +
                                        options + R"(}]}}]},
            {"id": 2, "name": "A", "parent": 1},
            {"id": 3, "name": "B", "parent": 1, "active": false}]})");
        EXPECT_FALSE(op->failed()) << op->error();
        root = op->scene()->GetRootObjects()[0];
        return root->GetComponent<vexa::SwapperHandler>();
    }
    std::string Active() const {
        std::string out;
        for (const char* name : {"A", "B"}) {
            if (root->transform().Find(name)->sceneObject().activeSelf()) out += name;
        }
        return out;
    }

    engine::SceneObject* root = nullptr;
};

// Object 3 fills entries 0 and 2. Switching each entry's object on or off in turn would let entry
// 2 turn B off again after Swap(0) had turned it on.
TEST_F(ActiveObjectSwapperTest, AnObjectListedTwiceShowsForEitherEntry) {
    vexa::SwapperHandler* handler = Load(R"([{"object": 3}, {"object": 2}, {"object": 3}])");
    handler->Swap(2);
    EXPECT_EQ(Active(), "B");
    handler->Swap(1);
    EXPECT_EQ(Active(), "A");
    handler->Swap(0);
    EXPECT_EQ(Active(), "B");
}

// Index 0 is already out of range for an empty list, and a random pick has nothing to draw from,
// so A must stay as authored.
TEST_F(ActiveObjectSwapperTest, WithNoOptionsNothingChanges) {
    vexa::SwapperHandler* handler = Load("[]");
    handler->Swap(0);
    handler->Random();
    EXPECT_EQ(Active(), "A");
}

}  // namespace
