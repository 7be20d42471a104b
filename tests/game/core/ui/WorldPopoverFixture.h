// A game scene as far as the world bubbles need it: an interface manager holding the game's own popover
// templates, reached through the service facade, and sprites made in code for their pictures.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/UIManager.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {

class WorldPopoverFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* name : {"UIInfoPopover", "UIComingSoonPopover", "UIRandomSpeech", "UIRandomVisualSpeech",
                                 "UIVisualDialogueCell"}) {
            const std::string path = std::string("templates/ui/") + name + ".json";
            std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/" + path);
            std::stringstream text;
            text << file.rdbuf();
            ASSERT_FALSE(text.str().empty()) << path;
            Write(path, text.str());
        }
        auto op = LoadScene("Game", R"({"objects": [
            {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}]},
            {"id": 2, "name": "Panels", "parent": 1, "rect": {}},
            {"id": 3, "name": "Popups", "parent": 1, "rect": {}},
            {"id": 4, "name": "Popovers", "parent": 1, "rect": {}},
            {"id": 5, "name": "UI", "components": [{"type": "UIManager", "fields": {
                "_canvas": {"object": 1}, "_canvasGroup": {"object": 1},
                "_panelHolder": {"object": 2}, "_popupHolder": {"object": 3}, "_popoverHolder": {"object": 4},
                "_popovers": [{"template": "templates/ui/UIInfoPopover.json"},
                              {"template": "templates/ui/UIComingSoonPopover.json"},
                              {"template": "templates/ui/UIRandomSpeech.json"},
                              {"template": "templates/ui/UIRandomVisualSpeech.json"}]}}]}]})");
        ASSERT_FALSE(op->failed()) << op->error();
        services = &StartGameServices();
        ui = engine::FindObjectOfType<UIManager>();
        services->ui = ui;
    }

    engine::Sprite* MakeSprite(const std::string& name) {
        sprites_.push_back(std::make_unique<engine::Sprite>());
        sprites_.back()->SetName(name);
        return sprites_.back().get();
    }
    // Whether the popover is among the ones the manager shows now.
    bool Shown(const Popover* popover) const {
        for (const auto& p : ui->activePopovers())
            if (p.Get() == popover) return true;
        return false;
    }
    // Frames of 0.05 s.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }

    ConfigServices* services = nullptr;
    UIManager* ui = nullptr;

private:
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
};

}  // namespace vexa::test
