// The player suites' world (header only, so that the app suite can use it too): clip and stat assets, a player template
// with every part the character needs, a main camera, no gravity, a portrait screen and a scripted touch source.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "framework/save/Save.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {

// Each test goes through the same steps: SetUp builds the world and writes the animation assets,
// MakePlayer loads a player into it, and InitPlayer starts that player. MakePlayer is separate so
// that a test can first change the save, extraStats or further asset files.
class PlayerFixture : public ConfigFixture {
protected:
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;
    // One step at sixty frames a second, so a half-second clip lasts 30 frames.
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // A player from a template with the Speed stat given (15 is one unit per second) and 100 health; not yet
    // initialised. `extraComponents` are more component entries of the root object, in order; `extraObjects` more
    // object entries (ids from 10 on are free).
    Player* MakePlayer(int speedStat = 75, const std::string& extraComponents = "",
                       const std::string& extraObjects = "");
    // As the level starts it: Init, then back to life.
    void InitPlayer() {
        // Needs a successful MakePlayer first, because player is null until then.
        player->Init();
        player->Revive();
    }
    // Turns the camera about the vertical axis and keeps its downward pitch.
    void SetCameraYaw(float degrees);
    Animation* LoadAnimation(const std::string& name);

    // More stat entries of the player's stat data, each after a comma: `, "Regeneration": {"_perkValue": [10]}`.
    std::string extraStats;
    // Created again by each SetUp, together with the input source below.
    engine::Camera* camera = nullptr;
    engine::ScriptedInput* input = nullptr;
    // Set by MakePlayer and left null when the template doesn't load.
    Player* player = nullptr;
};

namespace player_testing {

// Returns the JSON of a bare clip that has only a length in seconds. The number goes through
// std::to_string, so 0.5 is written as 0.500000.
inline std::string Clip(float length) {
    return R"({"type": "AnimationClip", "fields": {"length": )" + std::to_string(length) + "}}";
}

// Wraps a clip file in an animation with a fade time. The clip is given by its bare name: "idle"
// becomes assets/anim/idle.json.
inline std::string Single(const std::string& clip, float fade) {
    return R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "assets/anim/)" + clip +
           R"(.json"}, "fadeDuration": )" + std::to_string(fade) + "}}}";
}

// Builds a two-clip blend, with idle at threshold 0 and run at threshold 1. Both arguments are
// bare clip names, as in Single.
inline std::string Movement(const std::string& idle, const std::string& run) {
    return R"({"type": "MovementAnimationData", "fields": {"_animationSpeed": 5, "_movementTransition": {
        "animations": [{"clip": {"asset": "assets/anim/)" +
           idle + R"(.json"}, "threshold": 0}, {"clip": {"asset": "assets/anim/)" + run +
           R"(.json"}, "threshold": 1}]}}})";
}

}  // namespace player_testing

inline void PlayerFixture::SetUp() {
    // The base set-up comes first, since the steps below write files and create scene objects.
    ConfigFixture::SetUp();
    // Starts from an empty save, so that gear power or other progress set by an earlier test can't
    // leak in. TearDown does the same for whatever runs next.
    Save::ResetSave();
    engine::Screen::SetResolution(ScreenWidth, ScreenHeight);
    // Without gravity the player's height changes only through what a test does, and no floor is
    // needed.
    engine::Physics::SetGravity(engine::Vector3(0.0f));
    input = &engine::Input::AddSource<engine::ScriptedInput>();
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    // The tag marks this object as the main camera, so it is set as well as the name.
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<engine::Camera>();

    using namespace player_testing;
    // Lower-case files hold the bare clips and capitalised ones the animations that refer to them,
    // so a pair such as idle.json and Idle.json differs in case alone.
    Write("assets/anim/idle.json", Clip(1.0f));
    Write("assets/anim/run.json", Clip(0.8f));
    Write("assets/anim/limp.json", Clip(0.8f));
    Write("assets/anim/death.json", Clip(1.5f));
    Write("assets/anim/wave.json", Clip(0.5f));
    Write("assets/anim/roar.json", Clip(2.0f));
    Write("assets/anim/Idle.json", Single("idle", 0.3f));
    Write("assets/anim/Death.json", Single("death", 0.1f));
    Write("assets/anim/Wave.json", Single("wave", 0.1f));
    Write("assets/anim/Roar.json", Single("roar", 0.1f));
    Write("assets/anim/Walk.json", Movement("idle", "run"));
    // Shares the idle clip with Walk and differs only in the moving one, limp instead of run.
    Write("assets/anim/Wounded.json", Movement("idle", "limp"));
}

inline void PlayerFixture::TearDown() {
    Save::ResetSave();
    ConfigFixture::TearDown();
}

inline Player* PlayerFixture::MakePlayer(int speedStat, const std::string& extraComponents,
                                         const std::string& extraObjects) {
    // The stats file is written anew on each call, so extraStats must be filled in before
    // MakePlayer. With the default of 75 the player moves at 75 / 15 = 5 units per second.
    Write("assets/PlayerStats.json", R"({"type": "PlayerStatData", "fields": {"_stats": {
        "Health": {"_perkValue": [100, 130]}, "Speed": {"_perkValue": [)" +
                                         std::to_string(speedStat) + "]}" + extraStats + "}}}");
    // Ids 1 to 3 are the player, its visual and the teleport effect. The extra strings are pasted
    // straight after the last component and the last object, so each must begin with its own
    // comma.
    Write("templates/player.json", R"({"objects": [
      {"id": 1, "name": "Player", "components": [
        {"type": "AnimationPlayer"},
        {"type": "CharacterController"},
        {"type": "PlayerStats", "fields": {"_playerStats": {"asset": "assets/PlayerStats.json"}}},
        {"type": "PlayerMovementController", "fields": {
          "_animationPlayer": {"object": 1, "component": "AnimationPlayer"},
          "_characterController": {"object": 1, "component": "CharacterController"},
          "_movementAnimationData": {"asset": "assets/anim/Walk.json"},
          "_woundedAnimationData": {"asset": "assets/anim/Wounded.json"}}},
        {"type": "Player", "fields": {
          "_visual": {"object": 2},
          "_animationPlayer": {"object": 1, "component": "AnimationPlayer"},
          "_deathAnimation": {"asset": "assets/anim/Death.json"},
          "_idleAnim": {"asset": "assets/anim/Idle.json"},
          "_tail": {"object": 2, "component": "TailAnimator"},
          "_spineAnimatior": {"object": 2, "component": "SpineAnimator"},
          "_teleportVisualEffect": {"object": 3}}},
        {"type": "PlayerIdleAction", "fields": {"_idleAnimations": {"asset": "assets/anim/Idle.json"}}},
        {"type": "PlayerAnimationAction"})" +
                                       extraComponents + R"(
      ]},
      {"id": 2, "name": "Visual", "parent": 1, "components": [{"type": "TailAnimator"}, {"type": "SpineAnimator"}]},
      {"id": 3, "name": "TeleportEffect", "parent": 1})" +
                                       extraObjects + R"(
    ]})");
    auto loaded = engine::Assets::LoadTemplate("templates/player.json");
    // EXPECT and a null return stand in for ASSERT, which GoogleTest allows only in functions that
    // return void. Callers therefore check the result themselves.
    EXPECT_TRUE(loaded) << loaded.error().message;
    if (!loaded) return nullptr;
    engine::SceneObject* clone = engine::Instantiate(**loaded);
    player = clone != nullptr ? clone->GetComponent<Player>() : nullptr;
    EXPECT_NE(player, nullptr);
    return player;
}

inline void PlayerFixture::SetCameraYaw(float degrees) {
    // Pitch stays at 30 degrees and roll at 0, so two calls differ in heading alone.
    camera->transform().SetEulerAngles(engine::Vector3(30.0f, degrees, 0.0f));
}

// Takes the name without folder or extension: "Wave" loads assets/anim/Wave.json. A failed load
// marks the test as failed and gives null.
inline Animation* PlayerFixture::LoadAnimation(const std::string& name) {
    auto loaded = engine::Assets::Load<Animation>("assets/anim/" + name + ".json");
    EXPECT_TRUE(loaded) << loaded.error().message;
    return loaded ? *loaded : nullptr;
}

}  // namespace vexa::test
