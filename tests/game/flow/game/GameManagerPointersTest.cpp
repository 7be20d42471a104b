// The game manager hands the interface's off-screen pointers the level's world and interface cameras once the level
// is ready, and serves them as the scene's pointers manager.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskCompletionSource.h"
#include "framework/core/SceneLoader.h"
#include "game/core/services/The.h"
#include "game/core/ui/UIOffscreenPointersManager.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/game/OnlineServices.h"
#include "tests/game/flow/level/LevelFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// Objects 1 and 2, the level and its quest manager, are not in the texts below; they belong to the
// scene of the level fixture. Object 8 is the camera holder added by kObjects.
constexpr const char* kLevelWithCameras = R"({"_playerTemplate": {"template": "templates/player/Player.json"},
    "_questManager": {"object": 2, "component": "QuestManager"},
    "_cameraManager": {"object": 8, "component": "CameraManager"}})";
// Starts with a comma because it is spliced in after objects that are already in the scene's list,
// and for the same reason its ids begin at 4, clear of the ones in use there.
constexpr const char* kObjects = R"(,
    {"id": 4, "name": "GameManager", "components": [{"type": "GameManager", "fields": {
        "_uiManagerTemplate": {"template": "templates/ui/pointersui.json"},
        "_level": {"object": 1, "component": "VexaLevel"}, "_rateAppChecker": {"object": 5, "component": "RateAppChecker"}}}]},
    {"id": 5, "name": "RateAppChecker", "components": [{"type": "RateAppChecker"}]},
    {"id": 6, "name": "MainCamera", "components": [{"type": "Camera"}]},
    {"id": 7, "name": "UICamera", "components": [{"type": "Camera", "fields": {"orthographic": true}}]},
    {"id": 8, "name": "Cameras", "components": [{"type": "CameraManager", "fields": {
        "_mainCam": {"object": 6, "component": "Camera"}, "_uiCam": {"object": 7, "component": "Camera"}}}]})";
// The interface is a template with ids of its own: objects 1 and 2 here are the UI root and the
// pointers, not the level and the quest manager of the scene. Neither canvas names a camera.
constexpr const char* kInterface = R"({"objects": [
    {"id": 1, "name": "UI", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"},
        {"type": "VexaUIManager", "fields": {"_canvas": {"object": 1, "component": "Canvas"},
            "_canvasGroup": {"object": 1, "component": "CanvasGroup"},
            "_panelHolder": {"object": 1}, "_popupHolder": {"object": 1}, "_popoverHolder": {"object": 1},
            "_offscreenPointers": {"object": 2, "component": "UIOffscreenPointersManager"}}}]},
    {"id": 2, "name": "Pointers", "parent": 1, "rect": {}, "components": [{"type": "Canvas"},
        {"type": "UIOffscreenPointersManager", "fields": {"_canvas": {"object": 2, "component": "Canvas"}}}]}]})";

class GameManagerPointersTest : public LevelFixture {
protected:
    // Prepares what the load of a game scene relies on: a scene loader, a music player with a
    // "Gameplay" clip, and online services that are already done. The result is set before the
    // scene loads, so the load is not held up waiting for them.
    void SetUp() override {
        LevelFixture::SetUp();
        engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
        engine::SceneObject* audioObject = engine::SceneObject::Create("Audio");
        auto* audio = audioObject->AddComponent<Audio>();
        auto* music = audioObject->AddComponent<MusicPlayer>();
        // 4800 samples at 48000 per second make a clip of a tenth of a second. The fixture keeps
        // ownership, and the clip map is given a plain pointer.
        clip = std::move(*engine::AudioClip::Create("gameplay", std::vector<float>(4800, 0.1f), 1, 48000));
        music->_ClipMap.Set("Gameplay", clip.get());
        audio->SetMusicPlayerModule(music);
        online.SetResult();
        OnlineServices::SetInitializer([this](const std::string&) { return online.Task(); });
        // Written to the path that _uiManagerTemplate names, before the test loads the scene that
        // refers to it.
        Write("templates/ui/pointersui.json", kInterface);
    }

    engine::TaskCompletionSource<> online;
    std::unique_ptr<engine::AudioClip> clip;
};

TEST_F(GameManagerPointersTest, TheLevelReadyHandsThePointersTheLevelsCameras) {
    // Takes down which pointers manager is served at the very moment the level reports ready. The
    // comparison at the end then shows that it was in place by then and has not been replaced
    // since.
    UIOffscreenPointersManager* atReady = nullptr;
    VexaLevel::LevelReady.Add(this, [&] { atReady = The::PointersManager(); });
    LoadGameScene(kLevelWithCameras, kObjects);
    GameManager* manager = nullptr;
    engine::Camera* mainCam = nullptr;
    engine::Camera* uiCam = nullptr;
    // The cameras are looked up by object name, independently of the camera manager, so the checks
    // below compare its fields with the real scene objects.
    for (engine::SceneObject* root : level->sceneObject().scene()->GetRootObjects()) {
        if (root->name() == "GameManager") manager = root->GetComponent<GameManager>();
        if (root->name() == "MainCamera") mainCam = root->GetComponent<engine::Camera>();
        if (root->name() == "UICamera") uiCam = root->GetComponent<engine::Camera>();
    }
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(PollUntil(
        "the game has started", [manager] { return manager->gameStarted(); }, Poll::Frames(120)));
    VexaLevel::LevelReady.Remove(this);

    UIOffscreenPointersManager* pointers = The::PointersManager();
    ASSERT_NE(pointers, nullptr);
    ASSERT_NE(level->CameraManager(), nullptr);
    EXPECT_EQ(level->CameraManager()->Main(), mainCam);
    EXPECT_EQ(pointers, manager->PointersManager());
    EXPECT_EQ(atReady, pointers);
    EXPECT_EQ(pointers->MainCam(), mainCam);
    EXPECT_EQ(pointers->UICam(), uiCam);
    // The template left this camera unset, so finding the interface camera here means it was
    // assigned during the load.
    EXPECT_EQ(pointers->MainCanvas()->worldCamera(), uiCam);
}

}  // namespace
}  // namespace vexa::test
