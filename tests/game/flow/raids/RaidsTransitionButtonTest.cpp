// The HUD's buttons between the base and the raid: which one shows where the player stands, the trip each one
// makes, and the refusal while an encounter that must be fought to its end runs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/raids/UIRaidsTransitionButton.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

// Works on the interface's own RaidsTransition part. The location is changed by calling the zone's
// trigger callbacks by hand, so no physics step is needed, and a test that enters a zone has to
// leave it itself before it enters another.
class RaidsTransitionButtonTest : public RaidFixture {
protected:
    void SetUp() override {
        RaidFixture::SetUp();
        // The locator keeps static state, so it is reset before the interface loads and again
        // after the test; a location left by an earlier test would otherwise decide which button
        // shows first.
        PlayerLocator::ResetForTests();
        ui = LoadInterface();
        ASSERT_NE(ui, nullptr);
        engine::Transform* pair = HudPart("RaidsTransition");
        ASSERT_NE(pair, nullptr);
        buttons = pair->sceneObject().GetComponent<UIRaidsTransitionButton>();
        ASSERT_NE(buttons, nullptr);
        // The buttons' object has to be active in the hierarchy, or Shown would answer false for
        // both buttons whatever the location is.
        ASSERT_TRUE(buttons->sceneObject().activeInHierarchy());
    }
    void TearDown() override {
        PlayerLocator::ResetForTests();
        RaidFixture::TearDown();
    }

    // A location zone the player stands in.
    PlayerLocator* Enter(const char* location) {
        // One file per kind: a template is read once per path.
        const std::string path = std::string("templates/test/") + location + "Zone.json";
        // The location is spliced in between two raw strings: "Base" gives the file
        // templates/test/BaseZone.json with the field "_locationType": "Base". The text must be a
        // location name the component can read.
        Write(path, std::string(R"({"objects": [{"id": 1, "name": "Zone", "components": [
            {"type": "PlayerLocator", "fields": {"_locationType": ")") +
                        location + R"("}}]}]})");
        // A template that fails to load is reported with its error and gives null, which the
        // callers check before they use the zone.
        auto made = engine::Assets::LoadTemplate(path);
        EXPECT_TRUE(made) << made.error().message;
        if (!made) return nullptr;
        auto* zone = engine::Instantiate(**made)->GetComponent<PlayerLocator>();
        zone->OnTriggerEnter(*player->GetComponent<engine::Collider>());
        return zone;
    }
    // A button that is missing and one that is hidden both count as not shown. The search goes to
    // any depth below the pair, and a hidden parent hides the button too.
    bool Shown(const char* name) const {
        const engine::Transform* part = Extensions::FindDeepChild(buttons->transform(), name);
        return part != nullptr && part->sceneObject().activeInHierarchy();
    }
    // The result is whether the button took the click, not whether the player travelled: a refused
    // trip still returns true here. A missing button gives false.
    bool Tap(const char* name) const {
        const engine::Transform* part = Extensions::FindDeepChild(buttons->transform(), name);
        return part != nullptr && part->sceneObject().GetComponent<engine::Button>()->Click();
    }
    // Looks through the texts of all loaded scenes for an exact match, so a message left over from
    // an earlier step would be found as well.
    static bool Floating(const std::string& text) {
        for (const engine::Text* t : engine::FindObjectsOfType<engine::Text>())
            if (t->text() == text) return true;
        return false;
    }

    VexaUIManager* ui = nullptr;
    UIRaidsTransitionButton* buttons = nullptr;
};

TEST_F(RaidsTransitionButtonTest, TheToRaidButtonShowsAtTheBaseAndTheToBaseButtonInTheRaidOnly) {
    // Before any zone is entered there is no location, and neither button may show.
    EXPECT_FALSE(Shown("ToRaidButton"));
    EXPECT_FALSE(Shown("ToBaseButton"));
    struct Case {
        const char* location;
        bool toRaid;
        bool toBase;
    };
    // Hunt is a place with neither trip, so it shows that the buttons follow the two named
    // locations and not merely the fact of being in some zone.
    const Case cases[] = {{"Base", true, false}, {"Raid", false, true}, {"Hunt", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        PlayerLocator* zone = Enter(c.location);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(Shown("ToRaidButton"), c.toRaid);
        EXPECT_EQ(Shown("ToBaseButton"), c.toBase);
        // Leaving must hide both again, which also gives the next case a clean start.
        zone->OnTriggerExit(*player->GetComponent<engine::Collider>());
        EXPECT_FALSE(Shown("ToRaidButton"));
        EXPECT_FALSE(Shown("ToBaseButton"));
    }
}

TEST_F(RaidsTransitionButtonTest, ButtonsSwitchedOnLaterShowTheLocationAtOnce) {
    // The zone is entered while the buttons are off, so they may miss the change; switched on,
    // they have to read the present location instead of waiting for the next one.
    buttons->sceneObject().SetActive(false);
    ASSERT_NE(Enter("Raid"), nullptr);
    buttons->sceneObject().SetActive(true);
    EXPECT_TRUE(Shown("ToBaseButton"));
    EXPECT_FALSE(Shown("ToRaidButton"));
}

TEST_F(RaidsTransitionButtonTest, ATapTakesThePlayerToTheOtherSidesSpawnPoint) {
    LoadRaid({EncounterSpec{}});
    PlayerLocator* base = Enter("Base");
    ASSERT_TRUE(Tap("ToRaidButton"));
    EXPECT_LT(Distance(player->transform().position(), kRaidSpawn), 0.01f);
    // The trip moves the player but the test runs no trigger for it, so the base zone is left by
    // hand before the raid zone is entered.
    base->OnTriggerExit(*player->GetComponent<engine::Collider>());
    ASSERT_NE(Enter("Raid"), nullptr);
    ASSERT_TRUE(Tap("ToBaseButton"));
    EXPECT_LT(Distance(player->transform().position(), kBaseSpawn), 0.01f);
}

TEST_F(RaidsTransitionButtonTest, AnEncounterThatFailsOnDeathKeepsThePlayerAndSaysSo) {
    struct Case {
        bool failOnPlayerDeath;
        bool travels;
    };
    // The case that travels runs first. It expects no message on screen, and the refusal that puts
    // one there comes after it.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.failOnPlayerDeath ? "fails on death" : "plays on after a death");
        RaidScene::ResetForTests();
        LoadRaid({EncounterSpec{.failOnPlayerDeath = c.failOnPlayerDeath}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        // The player starts at the raid's spawn point, away from the base's, so that standing at
        // the base afterwards can only come from the trip.
        player->Teleport(kRaidSpawn, engine::Vector3(0.0f, 0.0f, 1.0f), false);
        PlayerLocator* zone = Enter("Raid");
        ASSERT_TRUE(encounter->StartEncounter());
        // The tap itself succeeds in both cases; position and message tell the outcomes apart.
        // With failOnPlayerDeath true the player stays and the text appears, with false he is at
        // the base and there is no text.
        ASSERT_TRUE(Tap("ToBaseButton"));
        EXPECT_EQ(Distance(player->transform().position(), kBaseSpawn) < 0.01f, c.travels);
        EXPECT_EQ(Floating(UIRaidsTransitionButton::kFinishRaidText), !c.travels);
        zone->OnTriggerExit(*player->GetComponent<engine::Collider>());
        auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
        // Gives the asynchronous unload ample time to end before the next case loads the same
        // scene name again.
        Frames(120);
    }
}

TEST_F(RaidsTransitionButtonTest, ADeadPlayerGoesNowhereAndIsToldNothing) {
    LoadRaid({EncounterSpec{.failOnPlayerDeath = true}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // The zone is the base's, so the ToRaidButton is the one on show and can be tapped.
    ASSERT_NE(Enter("Base"), nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    const engine::Vector3 before = player->transform().position();
    // Taking away exactly the health he has brings him to zero, and the assertion below makes sure
    // that he counts as dead before the tap.
    player->ModifyHealth(-player->CurrentHealth());
    ASSERT_FALSE(player->IsAlive());
    ASSERT_TRUE(Tap("ToRaidButton"));
    EXPECT_LT(Distance(player->transform().position(), before), 0.01f);
    // The running encounter would be a reason for the message too, so its absence shows that the
    // check for a dead player wins over the one for the encounter.
    EXPECT_FALSE(Floating(UIRaidsTransitionButton::kFinishRaidText));
}

}  // namespace
}  // namespace vexa::test
