/*
 * Reads a shipped scene in two passes: the first records each object's parent and finds the root's
 * id, the second copies what lies under the root and the extra objects.
 */
#include "tests/support/ShippedSceneCut.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/content/SceneDocument.h"

namespace vexa::test {

nlohmann::json ShippedSubtree(const std::string& scenePath, const std::string& rootName,
                              const std::set<std::string>& alsoAtRoot) {
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    auto shipped = engine::ReadContentJson(scenePath);
    EXPECT_TRUE(shipped) << shipped.error().message;
    if (!shipped) return scene;
    const nlohmann::json& objects = (*shipped)["objects"];
    std::map<int, int> parentOf;
    int root = 0;
    for (const nlohmann::json& o : objects) {
        if (o.contains("parent")) parentOf[o["id"].get<int>()] = o["parent"].get<int>();
        if (o["name"] == rootName) root = o["id"];
    }
    EXPECT_NE(root, 0) << scenePath << " has no " << rootName;
    // Climbs from parent to parent until the root or 0, which stands for no parent. With 7 under 5
    // under root 3, the climb from 7 goes 7, 5, 3 and answers true.
    const auto under = [&](int id) {
        for (int at = id; at != 0; at = parentOf.contains(at) ? parentOf.at(at) : 0)
            if (at == root) return true;
        return false;
    };
    for (nlohmann::json o : objects) {
        const int id = o["id"];
        const bool extra = alsoAtRoot.contains(o["name"].get<std::string>());
        if (!extra && !under(id)) continue;
        if (id == root || extra) o.erase("parent");
        scene["objects"].push_back(o);
    }
    return scene;
}

}  // namespace vexa::test
