// A building widget in the game's own interface, seen through the game's cameras: it floats where its building is
// on screen, and a finger on its start button starts the action.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/ui/Panel.h"
#include "game/core/ui/VexaUIManager.h"
#include "tests/game/ui/GameInterfaceContent.h"
#include "tests/game/ui/buildings/BuildingWidgetFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

// The game scene's cameras: the main one high behind the base looking down, the interface's orthographic one.
constexpr const char* kCameras = R"({"objects": [
    {"id": 1, "name": "Cameras", "components": [{"type": "BaseCameraManager", "fields": {
        "_mainCam": {"object": 2, "component": "Camera"}, "_uiCam": {"object": 3, "component": "Camera"}}}]},
    {"id": 2, "name": "MainCamera", "parent": 1, "transform": {"position": [0, 14, -12], "rotation": [50, 0, 0]},
        "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]},
    {"id": 3, "name": "UICamera", "parent": 1, "components": [
        {"type": "Camera", "fields": {"orthographic": true, "depth": 10}}]}]})";

class UIBuildingActionOnScreenTest : public BuildingWidgetFixture {
protected:
    void SetUp() override {
        BuildingWidgetFixture::SetUp();
        Write("templates/cameras.json", kCameras);
        auto rig = engine::Assets::LoadTemplate("templates/cameras.json");
        ASSERT_TRUE(rig) << rig.error().message;
        engine::SceneObject* cameras = engine::Instantiate(**rig);
        engine::SceneObject::DontDestroyOnLoad(cameras);
        services->cameras = cameras->GetComponent<BaseCameraManager>();

        // The game's interface, handed the interface camera as the game manager hands it.
        for (const char* path : GameInterfaceTemplates())
            CopyGameContent(path);
        auto tmpl = engine::Assets::LoadTemplate("templates/ui/GameUIManager.json");
        ASSERT_TRUE(tmpl) << tmpl.error().message;
        engine::SceneObject* root = engine::Instantiate(**tmpl);
        ASSERT_NE(root, nullptr);
        engine::SceneObject::DontDestroyOnLoad(root);
        game = root->GetComponent<VexaUIManager>();
        ASSERT_NE(game, nullptr);
        game->Init(services->cameras->UI(), game->Currencies(), audio, typeid(Panel));
        services->ui = game;
    }

    // Where the main camera shows a world point, in screen pixels.
    engine::Vector2 OnScreen(const engine::Vector3& world) const {
        const engine::Vector3 p = services->cameras->Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Where an interface object's centre is on screen, in pixels: through its canvas's camera, or as it stands on
    // an overlay canvas.
    static engine::Vector2 OnScreen(const engine::SceneObject& node) {
        const engine::Vector3 world = node.transform().position();
        const engine::Camera* camera = engine::Canvas::EventCameraOf(node.transform());
        const engine::Vector3 p = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        return {p.x, p.y};
    }

    VexaUIManager* game = nullptr;
};

TEST_F(UIBuildingActionOnScreenTest, AWidgetFloatsOverItsBuildingOnScreenAndItsStartButtonTakesAFinger) {
    StartRun();
    BuildingAction& armory = Armory();
    ASSERT_NE(armory.ActionUi(), nullptr);
    EXPECT_EQ(&armory.ActionUi()->transform().parent()->sceneObject(), &game->sceneObject());
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    armory.ToggleInUse(true);
    Seconds(0.5f);
    const engine::SceneObject* start = Child(Widget(armory), "Content/StateDefault/ButtonsDefault/StartButton");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->activeInHierarchy());

    // The widget's centre is the building's anchor on screen, and on the screen at all.
    const engine::Vector2 anchor = OnScreen(armory.UiPosition());
    const engine::Vector2 centre = OnScreen(*armory.ActionUi());
    EXPECT_NEAR(centre.x, anchor.x, 1.0f);
    EXPECT_NEAR(centre.y, anchor.y, 1.0f);
    EXPECT_GT(centre.x, 0.0f);
    EXPECT_LT(centre.x, static_cast<float>(engine::Screen::width()));
    EXPECT_GT(centre.y, 0.0f);
    EXPECT_LT(centre.y, static_cast<float>(engine::Screen::height()));

    // A finger down and up on the start button, as the player's, starts the upgrade.
    auto& fingers = engine::Input::AddSource<engine::ScriptedInput>();
    fingers.FingerUp(fingers.FingerDown(OnScreen(*start)), 1);
    Frames(3);
    EXPECT_EQ(armory.CurrentState(), State::Progress);
    EXPECT_EQ(Wallet(CurrencyType::Stone), 80);
}

}  // namespace
}  // namespace vexa::test
