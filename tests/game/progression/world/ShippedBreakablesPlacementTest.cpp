// Where the base's breakables stand, read from the shipped scene: each on the ground, inside the walls, where the
// player can walk up to it. A crate placed by its parent's offset twice stood outside the base, off the ground, and
// no run or player could ever break it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/SceneDocument.h"

namespace vexa::test {
namespace {

struct Place {
    float x = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;  // degrees about the vertical
};

float Component(const nlohmann::json& transform, const char* key, int axis) {
    if (!transform.contains(key)) return 0.0f;
    return transform[key][axis].get<float>();
}

TEST(ShippedBreakablesPlacementTest, EveryBreakableOfTheBaseStandsOnItsGroundInsideTheWalls) {
    auto scene = engine::ReadContentJson("scenes/__VexaBase.json");
    ASSERT_TRUE(scene) << scene.error().message;
    std::map<int, const nlohmann::json*> byId;
    for (const nlohmann::json& o : (*scene)["objects"])
        byId[o["id"].get<int>()] = &o;
    // The world place of an object: its parents' offsets turned by their turns about the vertical (the base's objects
    // turn about no other axis; one that did would fail below rather than be placed wrong).
    const auto placeOf = [&byId](int id) {
        std::vector<const nlohmann::json*> chain;
        for (auto it = byId.find(id); it != byId.end();
             it = it->second->contains("parent") ? byId.find((*it->second)["parent"].get<int>()) : byId.end())
            chain.push_back(it->second);
        Place place;
        for (auto o = chain.rbegin(); o != chain.rend(); ++o) {
            const nlohmann::json transform = (*o)->value("transform", nlohmann::json::object());
            EXPECT_EQ(Component(transform, "rotation", 0), 0.0f) << (**o)["name"];
            EXPECT_EQ(Component(transform, "rotation", 2), 0.0f) << (**o)["name"];
            const float x = Component(transform, "position", 0), z = Component(transform, "position", 2);
            const float turn = place.yaw * 3.14159265f / 180.0f;
            place.x += x * std::cos(turn) + z * std::sin(turn);
            place.z += -x * std::sin(turn) + z * std::cos(turn);
            place.yaw += Component(transform, "rotation", 1);
        }
        return place;
    };
    // The ground is 40 units a side about the origin, the walls one unit thick along its edges.
    constexpr float kInside = 19.0f;
    int breakables = 0;
    for (const nlohmann::json& o : (*scene)["objects"]) {
        bool breakable = false;
        for (const nlohmann::json& c : o.value("components", nlohmann::json::array()))
            breakable = breakable || c["type"] == "BreakableObject";
        if (!breakable) continue;
        ++breakables;
        const Place at = placeOf(o["id"].get<int>());
        EXPECT_LT(std::fabs(at.x), kInside) << o["name"] << " at x " << at.x;
        EXPECT_LT(std::fabs(at.z), kInside) << o["name"] << " at z " << at.z;
    }
    EXPECT_GT(breakables, 5);
}

}  // namespace
}  // namespace vexa::test
