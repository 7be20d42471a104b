/*
 * Loads a scene whose UI manager refers to screens written as JSON templates, then shows a panel
 * and a pop-up from them. This covers the path from authored fields to working screens: references
 * between objects, the holders the clones are placed under, and the values read from components.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/ui/UIManager.h"
#include "tests/framework/ui/UITesting.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/UIManagerScene.h"

namespace vexa::test::ui {
namespace {

class UIManagerContentTest : public ContentFixture {};

// The canvas group reference points at object 1, the panel's own object. Muffling is switched off,
// which is why no muffle is expected after Init.
constexpr const char* kHud = R"({"objects": [
    {"id": 1, "name": "Hud", "rect": {}, "components": [
        {"type": "CanvasGroup"},
        {"type": "UITestHudPanel", "fields": {"_canvasGroup": {"object": 1}, "_muffleSoundsWhileOpen": false}}]}]})";

// Background and body are separate child objects reached by id. The background's alpha of 0.4 is
// the value its fade has to end on.
constexpr const char* kReward = R"({"objects": [
    {"id": 1, "name": "Reward", "rect": {}, "components": [
        {"type": "CanvasGroup"},
        {"type": "UITestRewardPopup", "fields": {"_canvasGroup": {"object": 1}, "_backgroundImg": {"object": 2},
                                                 "_popupRect": {"object": 3}}}]},
    {"id": 2, "name": "Background", "parent": 1, "rect": {},
     "components": [{"type": "Image", "fields": {"color": {"r": 0, "g": 0, "b": 0, "a": 0.4}}}]},
    {"id": 3, "name": "Body", "parent": 1, "rect": {}}]})";

TEST_F(UIManagerContentTest, ScreensAuthoredAsTemplatesAreShownFromAScene) {
    Write("templates/ui/Hud.json", kHud);
    Write("templates/ui/Reward.json", kReward);
    auto op = LoadScene(
        "Interface", UIManagerSceneText({.popups = {"templates/ui/Reward.json"}, .panels = {"templates/ui/Hud.json"}}));
    // Stops here with the loader's message, since the lookups below need the scene's objects.
    ASSERT_FALSE(op->failed()) << op->error();
    auto* manager = engine::FindObjectOfType<UIManager>();
    ASSERT_NE(manager, nullptr);
    RecordingAudio audio;
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<RecordingCurrencyBar>();

    manager->Init(nullptr, bar, &audio, typeid(HudPanel));
    HudPanel* hud = manager->GetPanel<HudPanel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(manager->PanelIsActivePanel(hud));
    EXPECT_EQ(hud->transform().parent()->sceneObject().name(), "Panels");
    // The reference must lead to the clone's own component.
    EXPECT_EQ(hud->GetCanvasGroup(), hud->sceneObject().GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(audio.muffles, 0);

    RewardPopup* reward = manager->ShowPopup<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    Frames(30);
    EXPECT_EQ(reward->transform().parent()->sceneObject().name(), "Popups");
    EXPECT_FLOAT_EQ(reward->Background()->alpha(), 0.4f);
    EXPECT_TRUE(reward->interactable());
    // The panel's entry lies at the bottom and the pop-up's at the end, drawn at -500.
    EXPECT_EQ(bar->stack, (std::vector<int>{RecordingCurrencyBar::kDefaultSorting, -500}));
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace vexa::test::ui
