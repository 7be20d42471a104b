// The HUD's stage panel in the game's own interface: it slides in after an encounter starts with "STAGE n/m" and a
// row per objective, switches to each later stage with a little hide and show, and leaves in the complete colour with
// its checkmark after a success or in the fail colour, sooner, after a failure.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/raids/UIEncounterObjectiveDisplay.h"
#include "game/ui/raids/UIObjectiveCell.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

// The authored places: shown below the top edge, hidden its own height up.
constexpr float kShownY = -220.0f;
// Up is positive, so the panel travels 420 units between the two places.
constexpr float kHiddenY = 200.0f;

// The tests drive real encounters and read the panel as a player would see it: title, rows, colour
// and place. A failed fatal check in SetUp keeps the test body from running, so the bodies can use
// the display without checking it.
class EncounterObjectiveDisplayTest : public RaidFixture {
protected:
    void SetUp() override {
        RaidFixture::SetUp();
        ui = LoadInterface();
        ASSERT_NE(ui, nullptr);
        engine::Transform* found = HudPart("EncounterObjectiveDisplay");
        ASSERT_NE(found, nullptr);
        display = found->sceneObject().GetComponent<UIEncounterObjectiveDisplay>();
        ASSERT_NE(display, nullptr);
    }
    // Searches at any depth below the display. The name must exist there, because the result is
    // dereferenced at once.
    engine::Transform& Part(const char* name) const { return *Extensions::FindDeepChild(display->transform(), name); }
    std::string Title() const { return Part("Title").sceneObject().GetComponent<engine::Text>()->text(); }
    bool PanelShown() const { return Part("Panel").sceneObject().activeInHierarchy(); }
    bool CheckShown() const { return Part("Checkmark").sceneObject().activeInHierarchy(); }
    engine::Color PanelColor() const { return Part("Panel").sceneObject().GetComponent<engine::Image>()->color(); }
    float Y() const { return dynamic_cast<engine::RectTransform&>(display->transform()).anchoredPosition().y; }
    // One entry per objective row, in the order found: its progress text, or "done" once the row's
    // own checkmark is on, whatever its text says then.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (UIObjectiveCell* cell : Part("Cells").sceneObject().GetComponentsInChildren<UIObjectiveCell>()) {
            const engine::Transform* text = Extensions::FindDeepChild(cell->transform(), "ProgressText");
            const bool done = Extensions::FindDeepChild(cell->transform(), "Checkmark")->sceneObject().activeSelf();
            rows.push_back(done ? "done" : text->sceneObject().GetComponent<engine::Text>()->text());
        }
        return rows;
    }
    // Runs time as frames at 60 per second. Half a frame is added before the cut to a whole
    // number, so a product just below a whole number does not lose a frame: 0.8 s gives 48.5 and
    // so 48 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    VexaUIManager* ui = nullptr;
    UIEncounterObjectiveDisplay* display = nullptr;
};

TEST_F(EncounterObjectiveDisplayTest, SlidesInAfterTheStartWithTheFirstStageAndFollowsItsProgress) {
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Y(), kHiddenY);
    // The stages list holds the number of targets in each stage: three entries make "STAGE 1/3",
    // and the first one, 2, makes the row "0/2".
    LoadRaid({EncounterSpec{.stages = {2, 1, 1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    Frames(1);
    EXPECT_EQ(Title(), "STAGE 1/3");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0/2"}));
    EXPECT_TRUE(PanelShown());
    Seconds(1.4f);
    EXPECT_FLOAT_EQ(Y(), kHiddenY) << "it waits before sliding in";
    // About 2.2 s after the start the wait and the slide must both be over.
    Seconds(0.8f);
    EXPECT_NEAR(Y(), kShownY, 0.01f);

    // One of the two targets falls, and the row follows without a frame in between.
    Kill(*StageTargets(*encounter, 0).at(0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1/2"}));
}

TEST_F(EncounterObjectiveDisplayTest, EachLaterStageIsShownAfterAHideAndAShow) {
    LoadRaid({EncounterSpec{.stages = {1, 1, 1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    // Lets the panel finish sliding in, so that the times below are counted from the kill alone.
    Seconds(2.5f);
    // Here stage counts from 1 and names the stage being finished, while StageTargets counts from
    // 0. The loop ends after the second stage, since finishing the third would end the encounter
    // instead of showing another stage.
    for (int stage = 1; stage < 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        Kill(*StageTargets(*encounter, stage - 1).at(0));
        Frames(1);
        EXPECT_TRUE(CheckShown()) << "the stage done is ticked off";
        EXPECT_EQ(Title(), "STAGE " + std::to_string(stage) + "/3");
        // The colour, the short wait and the slide out; then the next stage fills it.
        Seconds(0.25f + 0.5f + 0.6f + 0.1f);
        EXPECT_EQ(Title(), "STAGE " + std::to_string(stage + 1) + "/3");
        EXPECT_EQ(Rows(), (std::vector<std::string>{"0/1"}));
        // The wait and the slide back in; the checkmark must be off again for the new stage.
        Seconds(0.5f + 0.7f);
        EXPECT_NEAR(Y(), kShownY, 0.01f);
        EXPECT_FALSE(CheckShown());
    }
}

TEST_F(EncounterObjectiveDisplayTest, ASingleStageNeverSwitchesAndASuccessLeavesTicked) {
    LoadRaid({EncounterSpec{.stages = {1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // Taken before the encounter starts, to have the untouched colour to compare with.
    const engine::Color original = PanelColor();
    ASSERT_TRUE(encounter->StartEncounter());
    Seconds(2.5f);
    EXPECT_EQ(Title(), "STAGE 1/1");
    Kill(*StageTargets(*encounter, 0).at(0));
    Frames(1);
    EXPECT_EQ(Title(), "STAGE 1/1");
    EXPECT_TRUE(CheckShown());
    Seconds(0.3f);
    EXPECT_GT(PanelColor().g, original.g) << "the complete colour";
    // The colour and 2 s on the screen before the slide out.
    Seconds(1.9f);
    // About 2.2 s after the kill the panel has not moved; 0.8 s later it must be gone.
    EXPECT_NEAR(Y(), kShownY, 0.01f);
    Seconds(0.8f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(EncounterObjectiveDisplayTest, AFailureLeavesUntickedInTheFailColourAfterOneSecond) {
    LoadRaid({EncounterSpec{.failOnPlayerDeath = true}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    const engine::Color original = PanelColor();
    ASSERT_TRUE(encounter->StartEncounter());
    Seconds(2.5f);
    // Failed by a direct call, so the player does not have to die for it.
    encounter->FailEncounter();
    Seconds(0.3f);
    EXPECT_FALSE(CheckShown());
    EXPECT_GT(PanelColor().r, original.r) << "the fail colour";
    Seconds(1.0f);
    // 1.3 s after the failure the panel is still less than one unit above its place, and 0.7 s
    // later it is gone. A success would still be on the screen then.
    EXPECT_LT(Y(), kShownY + 1.0f) << "sliding out after 1 s";
    Seconds(0.7f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(EncounterObjectiveDisplayTest, ARowOffersItsMagnifierOnlyWhenTheObjectiveCanShowWhereItIs) {
    for (const bool reveals : {true, false}) {
        SCOPED_TRACE(reveals ? "reveals its target" : "reveals nothing");
        // Each pass loads the raid anew, so the state left by the previous raid is cleared first.
        RaidScene::ResetForTests();
        LoadRaid({EncounterSpec{.stages = {2}, .revealTargetOnClick = reveals}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        ASSERT_TRUE(encounter->StartEncounter());
        Frames(1);
        std::vector<UIObjectiveCell*> cells = Part("Cells").sceneObject().GetComponentsInChildren<UIObjectiveCell>();
        // Exactly one row: a row left over from the first pass would make the checks below read
        // the wrong cell.
        ASSERT_EQ(cells.size(), 1u);
        const engine::Transform* glass = Extensions::FindDeepChild(cells[0]->transform(), "Magnifier");
        EXPECT_EQ(glass->sceneObject().activeSelf(), reveals);
        auto* button =
            Extensions::FindDeepChild(cells[0]->transform(), "Button")->sceneObject().GetComponent<engine::Button>();
        EXPECT_EQ(button->IsInteractable(), reveals);
        // Ends the encounter and unloads its scene before the next pass. The 200 frames, over 3 s,
        // leave time for the failed panel to slide out.
        encounter->FailEncounter();
        auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
        Frames(200);
    }
}

}  // namespace
}  // namespace vexa::test
