// The info panel's screens on the game's own interface over the HUD fixture's base: the four stat buildings, a quest
// chain the break-power button waits on, the stat icons and a skins database with a default look per evolution.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/types/BuildingType.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa {
class UIInfoPanel;
class VexaUIManager;
}  // namespace vexa

namespace vexa::test {

class InfoFixture : public HudFixture {
protected:
    // Default looks "Evo1".."Evo3"; skins Toxic (achievement, locked), Robot (granted), Lava (unlocked by default)
    // and Hunter (achievement, locked).
    static std::string Skins();

    void SetUp() override;
    void TearDown() override;

    // Uses `skins` (a SkinsDatabase asset text) as the game's skins database.
    void UseSkins(const std::string& skins);
    UIInfoPanel* OpenInfo();
    static void ClaimQuest(const char* id);
    static void RaiseBuilding(BuildingType type, int levels = 1);
    // The object of that name at or under the root, or null (a test failure).
    static engine::SceneObject* Part(engine::Component& root, const std::string& name);
    // Floating texts now showing that text.
    int FloatingTexts(const std::string& text) const;

    VexaUIManager* game = nullptr;

private:
    int _resources = 0;
};

}  // namespace vexa::test
