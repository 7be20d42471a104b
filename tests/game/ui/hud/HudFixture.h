// The base scene as far as the HUD's widgets need it: the four stat buildings with their upgrades on a wall clock
// the test sets, a camera rig that plays reveals, an interface manager with the boost pop-up, and the resources
// that name the icons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "game/actors/camera/CameraRevealState.h"
#include "game/core/types/CurrencyType.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace engine {
class Transform;
}

namespace vexa {
class BuildingAction;
class CameraManager;
class UIManager;
class VexaUIManager;
}  // namespace vexa

namespace vexa::test {

class TestLevel;

class HudFixture : public ContentFixture {
protected:
    // Upgrades: evolution 100 s, break power 60 s, gear power 100 s, AI power (red and green) 100 s each; every
    // one free, each table three levels long.
    static std::string BuildingsScene();
    // The camera rig and the interface manager.
    static std::string RigScene();

    void SetUp() override;
    void TearDown() override;

    // Loads the buildings, the rig and `widgets` (scene objects with ids from 100 on) in one scene.
    void StartScene(const std::string& widgets, bool withBuildings = true);
    engine::SceneObject* Object(const std::string& name) const;
    // The object of that name at or under `root`, or null.
    static engine::SceneObject* Descendant(engine::Transform& root, const std::string& name);
    template <class T>
    T* Find(const std::string& name) const {
        engine::SceneObject* object = Object(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    static BuildingAction* Action(const std::string& uid);
    // Starts the action's timer as the widget's start button does.
    static void StartUpgrade(const std::string& uid);
    // Starts the upgrade, moves the wall clock by `seconds` and runs frames until the action is claimable (the
    // actions look at their timers once a second).
    void FinishUpgrade(const std::string& uid, int seconds);
    void WaitForClaim(const std::string& uid);
    // The game's own interface template, made and initialised as the game manager does (the gameplay screen's
    // set-up included); the scene's manager stays the one the services hand out unless `useIt`.
    VexaUIManager* MakeGameInterface(bool useIt = false);
    // Moves the wall clock and runs a frame.
    void Advance(int seconds);

    static void SetWallet(CurrencyType type, int amount);

    TestServices* services = nullptr;
    std::vector<engine::Transform*> revealed;
    UIManager* ui = nullptr;
    CameraManager* cameras = nullptr;
    TestLevel* level = nullptr;

private:
    std::vector<engine::SceneObject*> _roots;
    engine::Subscription _reveals;
};

}  // namespace vexa::test
