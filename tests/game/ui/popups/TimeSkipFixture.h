// The four stat buildings (evolution on a two-hour timer), the base kitchen with its shipped panel (ten meat to two
// cooked meat, an hour a batch), the game's own interface with the shop behind it, and a scripted ad network: what
// the time-skip pop-ups and the converter screen are tested on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/ConvertersSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverter.h"
#include "game/progression/converters/UIResourceConverterField.h"
#include "game/ui/popups/UIBoostActionTimePopup.h"
#include "game/ui/popups/UISkipTimePopup.h"
#include "game/ui/shop/UIShopPanel.h"
#include "tests/game/ui/hud/HudFixture.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace vexa::test {

using AdNetwork = ScriptedPublisher;

// Two hours a level, so one boost or skip of five minutes leaves the timer running.
constexpr const char* kLongTable = R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
    {"loot": [], "duration": 7200}, {"loot": [], "duration": 7200}, {"loot": [], "duration": 7200}]}})";

// The base kitchen with the shipped panel and bubble: ten meat to two cooked meat, an hour a batch.
constexpr const char* kKitchen = R"({"objects": [{"id": 1, "name": "Kitchen", "components": [{"type":
    "ResourceConverter", "fields": {"_type": "FoodConverter", "_name": "KITCHEN",
    "_converterData": {"asset": "assets/kitchen.json"},
    "_uiTemplate": {"template": "templates/ui/UIResourceConverter.json"},
    "_statusUiTemplate": {"template": "templates/ui/UIResourceConverterStatusDisplay.json"}}}]}]})";

class TimeSkipFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Remote::ResetForTests();
        Write("assets/t100.json", kLongTable);
        Write("assets/kitchen.json", R"({"type": "ConverterData", "fields": {"_conversions": [
            {"input": {"type": "Meat", "amount": 10}, "result": {"type": "CookedMeat", "amount": 2},
             "duration": 3600}]}})");
        for (const char* path :
             {"templates/ui/UIResourceConverter.json", "templates/ui/UIResourceConverterField.json",
              "templates/ui/UIResourceConverterStatusDisplay.json", "templates/ui/UIResourceConverterStatusCell.json"})
            CopyGameContent(path);
        Write("templates/kitchen.json", kKitchen);
        Write("templates/shop.json", R"({"objects": [{"id": 1, "name": "Shop", "rect": {}, "components": [
            {"type": "CanvasGroup"},
            {"type": "UIShopPanel", "fields": {"_canvasGroup": {"object": 1, "component": "CanvasGroup"}}}]}]})");
        ads = std::make_shared<AdNetwork>();
        ads->ready = {UISkipTimePopup::AdSkipTimeId, UIBoostActionTimePopup::AdId};
        The::SetPublisher(ads);
        gemsLogged = AnalyticsEvents::HardCurrencyModifiedLogged.Subscribe(
            [this](int amount, const std::string& source) { log.push_back(source + " " + std::to_string(amount)); });
    }
    void TearDown() override {
        gemsLogged.Reset();
        The::SetPublisher(nullptr);
        Remote::ResetForTests();
        HudFixture::TearDown();
    }

    // The buildings, the kitchen and the game's own interface, with the shop behind it.
    void StartGame() {
        StartScene("");
        ASSERT_FALSE(HasFatalFailure());
        game = MakeGameInterface(true);
        ASSERT_NE(game, nullptr);
        // Made once the game's interface is the one handed out: the kitchen puts its panel under it on its first frame.
        auto kitchen = engine::Assets::LoadTemplate("templates/kitchen.json");
        ASSERT_TRUE(kitchen) << kitchen.error().message;
        ASSERT_NE(engine::Instantiate(**kitchen), nullptr);
        auto shop = engine::Assets::LoadTemplate("templates/shop.json");
        ASSERT_TRUE(shop) << shop.error().message;
        game->DebugPushPanel(**shop);
        Frames(1);
    }
    BuildingAction& Evolution() { return *Action("evolution"); }
    static ResourceConverter& Kitchen() { return *engine::FindObjectsOfType<ResourceConverter>().at(0); }

    UIBoostActionTimePopup* OpenBoost() {
        auto* popup = game->GetPopup<UIBoostActionTimePopup>();
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        popup->Setup(&Evolution());
        game->ShowPopup<UIBoostActionTimePopup>();
        Frames(30);
        return popup;
    }
    UISkipTimePopup* OpenSkipForEvolution() {
        Remote::Config().skipTimeByGems = 1;
        UIBoostActionTimePopup* boost = OpenBoost();
        UISkipTimePopup* skip = boost != nullptr ? boost->OnSkipTime() : nullptr;
        EXPECT_NE(skip, nullptr);
        Frames(30);
        return skip;
    }
    // The kitchen's panel opened as the player's arrival opens it, and its one row.
    UIResourceConverter* OpenKitchen() {
        UIResourceConverter* panel = Kitchen().ConverterUi();
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return nullptr;
        Kitchen().ToggleInUse(true);
        Frames(30);
        return panel;
    }
    static UIResourceConverterField* RowOf(UIResourceConverter& panel) {
        const auto rows = panel.sceneObject().GetComponentsInChildren<UIResourceConverterField>(true);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? nullptr : rows[0];
    }
    bool Shown(const Popup* popup) const { return popup != nullptr && game->IsPopupActive(popup); }
    static std::string Stored(const char* key) {
        return nlohmann::json::parse(engine::Preferences::GetString(key, "{}")).dump();
    }
    static std::string TextOf(const engine::SceneObject& root, const std::string& name) {
        engine::SceneObject* object = Descendant(root.transform(), name);
        const auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }

    VexaUIManager* game = nullptr;
    std::shared_ptr<AdNetwork> ads;
    std::vector<std::string> log;
    engine::Subscription gemsLogged;
};

}  // namespace vexa::test
