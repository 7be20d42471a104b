// A game start for breakable objects: the combat scene (pools, damage numbers), an interface manager with the
// game's can't-break bubble, and the base scene loaded from a text in a new "run" on the same preference store, so
// that what one run saved is what the next one starts with.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/core/IServiceProvider.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/core/services/IVexaServicesProvider.h"
#include "game/core/ui/FloatingWorldTextsManager.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

using BreakableServices = TestServices;

class BreakableFixture : public ContentFixture {
protected:
    void SetUp() override;

    // Saves what the last run kept, then loads the base scene anew over the stored records: every root's
    // breakable, in order (null for a root without one).
    std::vector<BreakableObject*> StartRun(const std::string& sceneText);
    // One breakable named `name` (a box of 2 x 2 x 2 at `x`) with the given authored fields and its save beside it
    // under `uid` ("" for no SavableUniqueObject).
    static std::string Crate(int id, const std::string& uid, const std::string& fields = "", float x = 0.0f);
    static std::string Scene(const std::vector<std::string>& objects);
    static void SetBreakPower(int level);
    // Exactly `count` quests claimed.
    static void SetClaimedQuests(int count);
    // The base record's entry for a uid as text, "none" without one.
    static std::string Entry(const std::string& uid);
    static int BreakAchievements();

    BreakableServices* services = nullptr;
    vexa::UIManager* ui = nullptr;
    engine::Transform* attacker = nullptr;

private:
    engine::Scene* _base = nullptr;
};

}  // namespace vexa::test
