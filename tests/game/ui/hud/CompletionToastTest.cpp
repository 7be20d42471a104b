// The HUD's completion toasts over the stat buildings and a camera that looks down +z: a finished upgrade out of
// sight slides in, is tappable for its two seconds (a tap shows the building) and slides out; one in sight is
// dropped; news that comes during a hunt waits for the base view; the headline and picture follow the action's
// kind; a conversion shows its resource and amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/HuntState.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/ui/hud/UIBuildingActionCompleteNotification.h"
#include "game/ui/hud/UIConversionCompleteNotification.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa::test {
namespace {

// A toast of the given kind whose content, label and icon are children named after it.
std::string Toast(int id, const std::string& name, const std::string& kind, const std::string& extra) {
    // Builds a reference to the object at id + offset. Without a component name it yields a bare
    // object reference, so ref(1) with id 100 gives {"object": 101}; with one it also names the
    // component on that object.
    auto ref = [&](int offset, const std::string& component = "") {
        return R"({"object": )" + std::to_string(id + offset) +
               (component.empty() ? "" : R"(, "component": ")" + component + "\"") + "}";
    };
    // Opens with a comma, so children can be appended straight after the toast's own object. The
    // child's name joins the toast's name and the part, which is how the tests find
    // "BuildingToastContent" or "BuildingToastIcon".
    auto child = [&](int offset, const std::string& part, int parent, const std::string& components,
                     bool active = true) {
        return R"(, {"id": )" + std::to_string(id + offset) + R"(, "name": ")" + name + part + R"(", "parent": )" +
               std::to_string(parent) + (active ? "" : R"(, "active": false)") + R"(, "rect": {}, "components": [)" +
               components + "]}";
    };
    // The ids are fixed offsets from the toast: content +1, label +2, icon +3, amount +4. The
    // authored anchor (40, 120) is the resting place the slide must reach. The extra text is
    // spliced in after the last field, so it has to begin with a comma or be empty. The content
    // starts inactive and carries the button, whose click calls OnClick on the toast's root.
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
           R"(", "rect": {"anchoredPosition": [40, 120]}, "components": [{"type": "CanvasGroup"}, {"type": ")" + kind +
           R"(", "fields": {"_content": )" + ref(1) + R"(, "_canvasGroup": )" + ref(0, "CanvasGroup") +
           R"(, "_button": )" + ref(1, "Button") + R"(, "_completionLabel": )" + ref(2, "Text") + R"(, "_icon": )" +
           ref(3, "Image") + extra + "}}]}" +
           child(1, "Content", id,
                 R"({"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"object": )" + std::to_string(id) +
                     R"(, "component": ")" + kind + R"(", "method": "OnClick"}]}})",
                 false) +
           child(2, "Label", id + 1, R"({"type": "Text"})") + child(3, "Icon", id + 1, R"({"type": "Image"})") +
           child(4, "Amount", id + 1, R"({"type": "Text"})");
}

// The toasts take ids 100 to 104 and 110 to 114 and the converter 120, clear of the 1 to 9 and 20
// to 34 that HudFixture puts into the same scene. The amount label is object 114, the conversion
// toast's id plus 4.
const std::string kToasts = Toast(100, "BuildingToast", "UIBuildingActionCompleteNotification",
                                  R"(, "_evoIllustration": "evo_art", "_runetechIllustration": "altar_art")") +
                            ",\n" +
                            Toast(110, "ConversionToast", "UIConversionCompleteNotification",
                                  R"(, "_amountLabel": {"object": 114, "component": "Text"})") +
                            ",\n" +
                            R"({"id": 120, "name": "Converter", "components": [{"type": "ResourceConverter"}]})";

// Runs both toasts directly in the fixture's scene, without the gameplay panel. The tests that
// need a hunt therefore set the hunt flag and switch the toast's object off and on themselves.
class CompletionToastTest : public HudFixture {
protected:
    // Swaps in icon tables that fit these tests, raises the armory, loads the scene, and puts the
    // buildings out of sight before the toasts are initialised.
    void SetUp() override {
        HudFixture::SetUp();
        // Stat icons and the resource icons the toasts read.
        Write("assets/toast-icons.json", R"({"type": "PlayerStatsIconDatabase", "fields": {
            "_breakPowerIcons": ["break_1", "break_2"], "_gearPowerIcons": ["gear_1", "gear_2"]}})");
        Write("assets/toast-loot.json", R"({"type": "LootDatabase", "fields": {
            "_resourcesSprites": {"Mutagen": "icon_mutagen"}}})");
        Write("assets/toast-resources.json", R"({"type": "GameResources", "fields": {
            "_lootDatabase": {"asset": "assets/toast-loot.json"},
            "_playerStatsIconsDatabase": {"asset": "assets/toast-icons.json"}}})");
        // Replaces the resources set by HudFixture::SetUp, whose tables hold neither break or gear
        // icons nor one for Mutagen. It happens before StartScene, so the toasts are created with
        // these tables in place.
        auto resources = engine::Assets::Load<GameResources>("assets/toast-resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        // The armory stands, so its upgrade is offered.
        Save::Instance()
            .GetData<GameProgressSave>()
            ->GetBaseSave()
            .GetBuildingSave(BuildingType::GearArmory)
            .IncrementLevel();
        StartScene(kToasts);
        buildingToast = Find<UIBuildingActionCompleteNotification>("BuildingToast");
        conversionToast = Find<UIConversionCompleteNotification>("ConversionToast");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(buildingToast, nullptr);
        ASSERT_NE(conversionToast, nullptr);
        // Every building behind the camera, out of sight, unless a test brings one in front of it.
        for (const char* name : {"EvolutionStation", "BreakPowerStation", "GearArmory", "AiAltar", "Converter"})
            Object(name)->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        buildingToast->Init();
        conversionToast->Init();
    }
    // The hunt flag is static and some tests set it directly; without the reset it could carry
    // over into the next test.
    void TearDown() override {
        HuntState::ResetForTests();
        HudFixture::TearDown();
    }

    // The toast's offset from its anchor: (0, 0) while tucked in at the corner, (40, 120) once it
    // has slid in.
    static engine::Vector2 Anchored(const UICompleteNotification& toast) {
        return engine::RectTransform::Of(toast.transform())->anchoredPosition();
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product that lands just under a whole number loses none: 0.9 s is 54 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    UIBuildingActionCompleteNotification* buildingToast = nullptr;
    UIConversionCompleteNotification* conversionToast = nullptr;
};

// Follows one toast through its run. Counted from the finish, the tap is refused at 0.9 s, taken
// at 1.5 s, still possible at about 3.3 s and refused at 3.6 s, and the content is gone by 4.1 s.
TEST_F(CompletionToastTest, AnUpgradeFinishedOutOfSightSlidesInIsTappableForTwoSecondsAndSlidesOut) {
    // The five are the actions of BuildingsScene: evolution, break, gear, ai-red and ai-green.
    EXPECT_EQ(buildingToast->watchedActions(), 5u);
    EXPECT_FALSE(buildingToast->contentShown());

    FinishUpgrade("break", 60);
    EXPECT_TRUE(buildingToast->contentShown());
    EXPECT_EQ(buildingToast->label(), "UPGRADE\nCOMPLETED");
    // It starts tucked in at the corner and waits a second before it slides.
    EXPECT_EQ(Anchored(*buildingToast), engine::Vector2(0.0f));
    // The button sits on the content object, which is inactive until the toast shows.
    engine::Button* button = Find<engine::Button>("BuildingToastContent");
    ASSERT_NE(button, nullptr);
    Seconds(0.9f);
    // Click tells whether the button took the tap. A refusal here proves that the toast can't be
    // tapped while it waits in the corner.
    EXPECT_FALSE(button->Click());

    Seconds(0.6f);
    EXPECT_TRUE(buildingToast->tappable());
    EXPECT_EQ(Anchored(*buildingToast), engine::Vector2(40.0f, 120.0f));
    // No reveal so far shows that neither the toast itself nor the refused tap moved the camera,
    // so the single reveal below comes from the accepted tap.
    EXPECT_TRUE(revealed.empty());
    EXPECT_TRUE(button->Click());
    Frames(1);
    ASSERT_EQ(revealed.size(), 1u);
    // The camera is sent to the building, not to the action, which is a separate root object in
    // this scene.
    EXPECT_EQ(revealed[0], &Object("BreakPowerStation")->transform());

    Seconds(1.8f);
    EXPECT_TRUE(buildingToast->tappable());
    Seconds(0.3f);
    // The tap is refused before the content goes: the slide out still shows the toast but takes no
    // more input.
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(buildingToast->contentShown());
    Seconds(0.5f);
    EXPECT_FALSE(buildingToast->contentShown());
    // The toast must let go of its action and return to the corner, or the next completion would
    // start from a stale state.
    EXPECT_EQ(buildingToast->currentAction(), nullptr);
    EXPECT_EQ(Anchored(*buildingToast), engine::Vector2(0.0f));
}

TEST_F(CompletionToastTest, AnUpgradeFinishedInSightShowsNoToastAndIsForgotten) {
    // The building has to be in front of the camera before the upgrade finishes, since the toast
    // is expected to be dropped at once.
    Object("BreakPowerStation")->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    FinishUpgrade("break", 60);
    EXPECT_FALSE(buildingToast->contentShown());
    EXPECT_EQ(buildingToast->currentAction(), nullptr);
    // Four seconds outlast a whole toast, so this also rules out news that was merely held back
    // and shown later.
    Seconds(4.0f);
    EXPECT_FALSE(buildingToast->contentShown());
}

// Both cases run in one scene, so the start of the loop has to undo what the previous case left:
// the building's position, the hunt flag and the action's state.
TEST_F(CompletionToastTest, NewsThatComesDuringAHuntWaitsForTheBaseViewUnlessItsBuildingIsThenInSight) {
    const struct {
        bool inSightAfterHunt;
        bool shown;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inSightAfterHunt ? "in sight after the hunt" : "out of sight after the hunt");
        Object("BreakPowerStation")->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        HuntState::huntActive = true;
        // Switching the object off stands for the hunt view, which hides the toasts.
        buildingToast->sceneObject().SetActive(false);
        BuildingAction* action = Action("break");
        // On the second pass the action still waits to be claimed from the first. Completing it
        // brings it back to the default state, which StartUpgrade insists on.
        if (action->CurrentState() == BuildingAction::State::Claim) action->Complete();
        FinishUpgrade("break", 60);
        EXPECT_FALSE(buildingToast->contentShown());
        // The action is kept while nothing is shown; this is what the toast falls back on when it
        // is switched on again.
        EXPECT_EQ(buildingToast->currentAction(), action);

        HuntState::huntActive = false;
        if (c.inSightAfterHunt)
            Object("BreakPowerStation")->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
        // Switching the toast on is the moment of decision, checked below without a frame in
        // between. The hunt flag and the building's position must therefore be settled first.
        buildingToast->sceneObject().SetActive(true);
        EXPECT_EQ(buildingToast->contentShown(), c.shown);
        EXPECT_EQ(buildingToast->currentAction() != nullptr, c.shown);
        // Lets the toast of the first case run out, so the second starts with nothing on display.
        Seconds(4.0f);
        EXPECT_FALSE(buildingToast->contentShown());
    }
}

TEST_F(CompletionToastTest, TheHeadlineAndPictureFollowTheKindOfTheAction) {
    // The seconds match the tables in BuildingsScene: 60 for break, 100 for the others. Evolution
    // and AI pictures come from the toast's own fields; break and gear expect the first icon of
    // their lists, the powers being 1.
    const struct {
        const char* uid;
        int seconds;
        const char* headline;
        const char* icon;
    } cases[] = {
        {"evolution", 100, "READY TO\nEVOLVE", "evo_art"},
        {"break", 60, "UPGRADE\nCOMPLETED", "break_1"},
        {"gear", 100, "UPGRADING\nDONE", "gear_1"},
        {"ai-red", 100, "UPGRADING\nDONE", "altar_art"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        // The upgrades are left unclaimed, which works because each row uses a different action.
        FinishUpgrade(c.uid, c.seconds);
        EXPECT_TRUE(buildingToast->contentShown());
        EXPECT_EQ(buildingToast->label(), c.headline);
        EXPECT_EQ(buildingToast->icon(), c.icon);
        EXPECT_TRUE(Object("BuildingToastIcon")->activeSelf());
        Seconds(4.0f);
    }
}

TEST_F(CompletionToastTest, ALaterCompletionReplacesTheShownOneAndStartsTheToastOver) {
    // Gear takes 100 seconds and starts first. The break upgrade uses up 60 of them and the later
    // Advance(40) the rest, so gear finishes while the break toast is in its tappable time.
    StartUpgrade("gear");
    FinishUpgrade("break", 60);
    Seconds(2.0f);
    ASSERT_TRUE(buildingToast->tappable());
    Advance(40);
    WaitForClaim("gear");
    EXPECT_EQ(buildingToast->currentAction(), Action("gear"));
    EXPECT_EQ(buildingToast->label(), "UPGRADING\nDONE");
    EXPECT_FALSE(buildingToast->tappable());
    EXPECT_EQ(Anchored(*buildingToast), engine::Vector2(0.0f));
    // Had the toast kept its old timing, 2 s plus 3.5 s would have put it past its end. Still
    // being shown proves that the run began again with the second completion.
    Seconds(3.5f);
    EXPECT_TRUE(buildingToast->contentShown());
    Seconds(0.5f);
    EXPECT_FALSE(buildingToast->contentShown());
}

TEST_F(CompletionToastTest, AFinishedConversionShowsItsResourceAndAmountAndATapShowsTheConverter) {
    auto* converter = Find<ResourceConverter>("Converter");
    ASSERT_NE(converter, nullptr);
    // The event is raised by hand with its resource and amount, so no conversion has to be started
    // or waited for.
    ResourceConverter::ConversionFinished.Raise(converter, {CurrencyType::Mutagen, 12});
    EXPECT_TRUE(conversionToast->contentShown());
    EXPECT_EQ(conversionToast->label(), "CONVERSION\nDONE");
    EXPECT_EQ(conversionToast->amountLabel(), "12");
    EXPECT_EQ(conversionToast->icon(), "icon_mutagen");
    // At 1.5 s the toast has slid in and takes taps, the same timing as for a building.
    Seconds(1.5f);
    ASSERT_TRUE(Find<engine::Button>("ConversionToastContent")->Click());
    Frames(1);
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], &converter->transform());
    Seconds(3.0f);
    EXPECT_FALSE(conversionToast->contentShown());
    EXPECT_EQ(conversionToast->converter(), nullptr);
}

// The conversion counterpart of the building case. Raising the event leaves no claim behind, so
// the loop has nothing to complete between its two passes.
TEST_F(CompletionToastTest, AConversionFinishedDuringAHuntShowsWhenTheBaseViewReturnsUnlessTheConverterIsInSight) {
    auto* converter = Find<ResourceConverter>("Converter");
    ASSERT_NE(converter, nullptr);
    const struct {
        bool inSightAfterHunt;
        bool shown;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inSightAfterHunt ? "in sight after the hunt" : "out of sight after the hunt");
        converter->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        HuntState::huntActive = true;
        conversionToast->sceneObject().SetActive(false);
        // Raised while the toast's object is off, so the toast has to receive the event even when
        // inactive and hold the converter and amount until it is switched on.
        ResourceConverter::ConversionFinished.Raise(converter, {CurrencyType::Mutagen, 5});
        EXPECT_FALSE(conversionToast->contentShown());

        HuntState::huntActive = false;
        if (c.inSightAfterHunt) converter->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
        conversionToast->sceneObject().SetActive(true);
        EXPECT_EQ(conversionToast->contentShown(), c.shown);
        EXPECT_EQ(conversionToast->converter() != nullptr, c.shown);
        if (c.shown) EXPECT_EQ(conversionToast->amountLabel(), "5");
        Seconds(4.0f);
    }
}

}  // namespace
}  // namespace vexa::test
