// A base scene on a wall clock the test sets: the save store and the wallet on the in-memory preferences, the game's
// services answering the clock, and runs that can be restarted (after a flush) or crashed (losing what was not
// flushed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/core/IServiceProvider.h"
#include "game/core/services/IVexaServicesProvider.h"
#include "game/core/types/CurrencyType.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa {
class Building;
class GameProgressSave;
}  // namespace vexa

namespace vexa::test {

using ClockServices = TestServices;

class BuildingFixture : public ContentFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the scene text under the name (the base scene by default) in place of the last one; the roots in order.
    std::vector<engine::SceneObject*> StartRun(const std::string& sceneText, const std::string& name = "__VexaBase");
    // Everything is written to disk, the game stops, and starts again with the same scene.
    std::vector<engine::SceneObject*> Restart();
    // The game stops without a flush and starts again: only what reached the disk is left.
    std::vector<engine::SceneObject*> CrashAndRestart();

    static GameProgressSave& Progress();
    static void SetWallet(CurrencyType type, int amount);
    static int Wallet(CurrencyType type);
    // Ticks whole seconds of frames (the one-second checks run).
    void Seconds(int seconds);

    ClockServices* services = nullptr;

private:
    void StartStore();
    std::string _sceneText;
    std::string _sceneName;
    engine::Scene* _scene = nullptr;
};

}  // namespace vexa::test
