// A game scene as far as the world bubbles need it: an interface manager holding the game's own popover
// templates, reached through the service facade, and sprites made in code for their pictures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/UIManager.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/support/UIManagerScene.h"

namespace vexa::test {

class WorldPopoverFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* name :
             {"UIInfoPopover", "UIComingSoonPopover", "UIRandomSpeech", "UIRandomVisualSpeech", "UIVisualDialogueCell"})
            CopyGameContent(std::string("templates/ui/") + name + ".json");
        auto op = LoadScene(
            "Game", UIManagerSceneText(
                        {.popovers = {"templates/ui/UIInfoPopover.json", "templates/ui/UIComingSoonPopover.json",
                                      "templates/ui/UIRandomSpeech.json", "templates/ui/UIRandomVisualSpeech.json"}}));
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
