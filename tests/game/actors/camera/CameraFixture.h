// A level's camera rig as the scene authors it (a brain that blends over a few frames, the player camera, the
// level-up camera and two point-of-interest cameras), the game's touch blocker, a player, and a level that hands
// out the camera manager; plus a reveal that records what the manager asks of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/ui/VexaUIManager.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// Stays until `release` is set (or at once when `endAtOnce`), counting what the manager calls.
class RecordingReveal : public ICameraReveal {
public:
    // The default variant takes one of the point-of-interest cameras in turn; a test passes
    // LevelUp when two reveals must share a single camera.
    explicit RecordingReveal(engine::Transform* target,
                             vexa::CameraVariant variant = vexa::CameraVariant::PointOfInterest)
        : target_(target), variant_(variant) {}

    // Null once the target has been destroyed, since it is held by a Ref. The manager can then be
    // tested with a target that vanished after the reveal was made.
    engine::Transform* CameraTarget() const override { return target_.Get(); }
    vexa::CameraVariant CameraVariant() const override { return variant_; }
    void StartReveal() override { ++starts; }
    // Counts on entry and again after the wait, so a reveal cancelled during its stay is left with
    // reveals at 1 and ends at 0. The wait captures this, so a test must hold on to the reveal
    // while the routine may still run.
    engine::Routine RevealObject(engine::VirtualCamera& camera) override {
        revealedOn = &camera;
        ++reveals;
        co_await engine::WaitUntil([this] { return release; });
        ++ends;
    }
    // Does nothing but count: release stays as it was, so a routine that wrongly ran on after a
    // cancel would still be waiting and could be caught by setting release.
    void CancelReveal() override { ++cancels; }

    int starts = 0;
    int reveals = 0;
    int ends = 0;
    int cancels = 0;
    bool release = false;
    // Stays null until RevealObject runs, which happens on arrival and not at the start of the
    // reveal.
    engine::VirtualCamera* revealedOn = nullptr;

private:
    engine::Ref<engine::Transform> target_;
    vexa::CameraVariant variant_;
};

struct StateStep {
    CameraRevealState state;
    engine::Transform* target;
    // Compares the target by address, so a test can hold a whole recorded history against an
    // expected list in one check.
    bool operator==(const StateStep&) const = default;
};

// GoogleTest uses this to print a step when a comparison fails. It must stay in the namespace of
// StateStep to be found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const StateStep& step) {
    return out << "(" << static_cast<int>(step.state) << ", " << step.target << ")";
}

class CameraFixture : public ConfigFixture {
protected:
    // The player camera's priority of 10 beats the 0 of the others, so it is live while nothing is
    // revealed. The linear blend of 0.1 s is about six frames at 1/60 s: long enough to be
    // observed, short enough to keep the tests quick. The three targets lie ten units from the
    // origin in different directions. The blocker starts inactive, so seeing it active means that
    // a reveal raised it.
    static constexpr const char* kScene = R"({"objects": [
        {"id": 1, "name": "Main Camera", "components": [
            {"type": "Camera"},
            {"type": "CameraBrain", "fields": {"blendStyle": "Linear", "blendTime": 0.1}}]},
        {"id": 2, "name": "Player Camera", "transform": {"rotation": [30, 0, 0]},
         "components": [
            {"type": "VirtualCamera", "fields": {"priority": 10, "fieldOfView": 40}},
            {"type": "CameraFraming", "fields": {"trackedObjectOffset": {"x": 0, "y": 2, "z": 0}}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 1, "component": "CameraBrain"},
                                                       "_cam": {"object": 2, "component": "VirtualCamera"}}}]},
        {"id": 3, "name": "LevelUp Camera", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 0}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 1, "component": "CameraBrain"},
                                                       "_cam": {"object": 3, "component": "VirtualCamera"}}}]},
        {"id": 4, "name": "POI Camera A", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 0}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 1, "component": "CameraBrain"},
                                                       "_cam": {"object": 4, "component": "VirtualCamera"}}}]},
        {"id": 5, "name": "POI Camera B", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 0}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 1, "component": "CameraBrain"},
                                                       "_cam": {"object": 5, "component": "VirtualCamera"}}}]},
        {"id": 6, "name": "Cameras", "components": [
            {"type": "CameraManager", "fields": {
                "_mainCam": {"object": 1, "component": "Camera"},
                "_playerCameraEntity": {"object": 2, "component": "VirtualCameraEntity"},
                "_levelUpCameraEntity": {"object": 3, "component": "VirtualCameraEntity"},
                "_poiCamerasEntities": [{"object": 4, "component": "VirtualCameraEntity"},
                                        {"object": 5, "component": "VirtualCameraEntity"}]}}]},
        {"id": 7, "name": "UI", "rect": {}, "components": [
            {"type": "Canvas"},
            {"type": "VexaUIManager", "fields": {"_canvas": {"object": 7, "component": "Canvas"},
                                                 "_blocker": {"object": 8, "component": "Image"}}}]},
        {"id": 8, "name": "Blocker", "parent": 7, "active": false, "rect": {}, "components": [{"type": "Image"}]},
        {"id": 9, "name": "Target A", "transform": {"position": [10, 0, 0]}},
        {"id": 10, "name": "Target B", "transform": {"position": [-10, 0, 0]}},
        {"id": 11, "name": "Target C", "transform": {"position": [0, 0, 10]}}
    ]})";

    void SetUp() override {
        ConfigFixture::SetUp();
        auto op = LoadScene("Level", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // Just the root objects are kept, so Object can find "UI" but not its child "Blocker".
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects_.emplace_back(root->name(), root);
        manager = Object("Cameras")->GetComponent<CameraManager>();
        ASSERT_NE(manager, nullptr);
        ConfigServices& services = StartGameServices();
        services.ui = Object("UI")->GetComponent<VexaUIManager>();
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        // The level hands out this manager, so code that asks the level for its cameras reaches
        // the same instance the test works with.
        level->cameras = engine::Ref<CameraManager>(manager);
        services.level = level;
        engine::SceneObject* playerObject = engine::SceneObject::Create("Player");
        playerObject->AddComponent<engine::SphereCollider>();
        player = playerObject->AddComponent<Player>();
        // Subscribed before any test calls Init, so the Started step of the opening reveal is
        // recorded too. The callback writes to this fixture and must not outlive it.
        states_ = manager->RevealStateChanged.Subscribe([this](CameraRevealState state, engine::Transform* target) {
            steps.push_back({state, target});
        });
    }
    void TearDown() override {
        // Ends the subscription before the base class tears down, so no state change raised
        // meanwhile reaches the steps.
        states_.Reset();
        // The time scale is global and a level-up reveal sets it to 0. Without this, a test that
        // failed halfway would leave the next one paused.
        engine::Time::SetTimeScale(1.0f);
        ConfigFixture::TearDown();
    }

    // The name must be that of a root in kScene. Callers dereference the result at once, and the
    // recorded failure names the object that was not found.
    engine::SceneObject* Object(const std::string& name) const {
        for (const auto& [n, o] : objects_)
            if (n == name) return o;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    engine::Transform* Target(const char* letter) const {
        return &Object(std::string("Target ") + letter)->transform();
    }
    engine::VirtualCamera* Cam(const std::string& name) const {
        return Object(name)->GetComponent<engine::VirtualCamera>();
    }
    VirtualCameraEntity* Entity(const std::string& name) const {
        return Object(name)->GetComponent<VirtualCameraEntity>();
    }
    // Goes through the canvas object's transform because the blocker is not a root and so is not
    // in the list of objects.
    bool BlockerShown() const { return Object("UI")->transform().Find("Blocker")->sceneObject().activeSelf(); }

    // Ticks until the condition holds, at most `frames` times.
    PollUntil RunUntil(const std::function<bool()>& condition, int frames = 600) {
        return PollUntil("the camera rig's condition", condition, Poll::Frames(frames));
    }
    // Searches the whole history and not just the last step, so an old entry can satisfy it. Clear
    // the steps before waiting for a state that may have occurred already.
    bool Reached(CameraRevealState state, engine::Transform* target) const {
        for (const StateStep& s : steps)
            if (s.state == state && s.target == target) return true;
        return false;
    }
    // Init, then play the level's opening reveal of the player to its end, so tests start idle.
    void InitIdle() {
        // Some tests call this once per case. An old Returning step of the player would otherwise
        // end the wait below at once.
        steps.clear();
        manager->Init(player->transform());
        ASSERT_TRUE(RunUntil([this] { return Reached(CameraRevealState::Returning, &player->transform()); }));
        // Gives the manager the frames it needs after Returning to settle, since it takes up
        // further reveals a little later than that step.
        Frames(3);
        ASSERT_FALSE(manager->IsRevealing());
        // Drops the opening reveal's steps, so a test can compare the history with nothing but its
        // own reveals.
        steps.clear();
    }

    CameraManager* manager = nullptr;
    TestLevel* level = nullptr;
    Player* player = nullptr;
    std::vector<StateStep> steps;

private:
    // The pointers are borrowed from the loaded scene and are valid for as long as its objects
    // exist.
    std::vector<std::pair<std::string, engine::SceneObject*>> objects_;
    engine::Subscription states_;
};

}  // namespace vexa::test
