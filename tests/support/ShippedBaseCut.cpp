/*
 * Reads the base scene and copies its objects in file order, taking those that are named or whose
 * parent was taken before them, and returns the copies as scene text.
 */
#include "tests/support/ShippedBaseCut.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

namespace vexa::test {

std::string ShippedBaseCut(const std::set<std::string>& names) {
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/scenes/__VexaBase.json");
    const nlohmann::json base = nlohmann::json::parse(file, nullptr, false);
    EXPECT_FALSE(base.is_discarded());
    if (base.is_discarded()) return "{}";
    std::set<int> kept;
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    for (const nlohmann::json& o : base["objects"]) {
        const int parent = o.value("parent", 0);
        // One pass is enough as long as a parent stands before its children in the file.
        if (!names.contains(o["name"].get<std::string>()) && !kept.contains(parent)) continue;
        kept.insert(o["id"].get<int>());
        nlohmann::json copy = o;
        // A named object under another kept one stays under it; the parent link goes when the
        // parent was not taken.
        if (!kept.contains(parent)) copy.erase("parent");
        copy["components"] = nlohmann::json::array();
        for (nlohmann::json c : o.value("components", nlohmann::json::array())) {
            if (c["type"] == "HitEffectByLoot") continue;
            if (c.contains("fields")) {
                c["fields"].erase("_hitSfx");
                c["fields"].erase("_destroySfx");
            }
            copy["components"].push_back(c);
        }
        scene["objects"].push_back(copy);
    }
    return scene.dump();
}

}  // namespace vexa::test
