// The scene of an interface manager on a canvas with its panel, pop-up and popover holders (objects 1 to 5), holding
// the given templates, and whatever else a test puts beside it.
#pragma once

#include <string>
#include <vector>

namespace vexa::test {

struct UIManagerScene {
    std::vector<std::string> popovers;
    std::vector<std::string> popups;
    std::vector<std::string> panels;
    // Further objects of the scene, as their JSON separated by commas (ids from 6 on).
    std::string moreObjects;
};

inline std::string UIManagerSceneText(const UIManagerScene& scene) {
    auto list = [](const std::vector<std::string>& templates) {
        std::string text;
        for (const auto& path : templates)
            text += (text.empty() ? "" : ", ") + std::string(R"({"template": ")") + path + "\"}";
        return "[" + text + "]";
    };
    return R"({"objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}]},
        {"id": 2, "name": "Panels", "parent": 1, "rect": {}},
        {"id": 3, "name": "Popups", "parent": 1, "rect": {}},
        {"id": 4, "name": "Popovers", "parent": 1, "rect": {}},
        {"id": 5, "name": "UI", "components": [{"type": "UIManager", "fields": {
            "_canvas": {"object": 1}, "_canvasGroup": {"object": 1},
            "_panelHolder": {"object": 2}, "_popupHolder": {"object": 3}, "_popoverHolder": {"object": 4},
            "_panels": )" +
           list(scene.panels) + R"(, "_popovers": )" + list(scene.popovers) + R"(, "_popups": )" + list(scene.popups) +
           "}}]}" + (scene.moreObjects.empty() ? "" : ",\n" + scene.moreObjects) + "]}";
}

}  // namespace vexa::test
