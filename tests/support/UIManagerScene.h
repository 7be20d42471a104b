// The scene text of an interface manager on a canvas with its panel, pop-up and popover holders, holding the given
// pop-up and popover templates.
#pragma once

#include <string>
#include <vector>

namespace vexa::test {

inline std::string UIManagerSceneText(const std::vector<std::string>& popoverTemplates,
                                      const std::vector<std::string>& popupTemplates = {}) {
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
            "_popovers": )" +
           list(popoverTemplates) + R"(, "_popups": )" + list(popupTemplates) + "}}]}]}";
}

}  // namespace vexa::test
