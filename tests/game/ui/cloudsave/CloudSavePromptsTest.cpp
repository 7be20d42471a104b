// The cloud save's questions to the player as the game's interface shows them.
#include "game/ui/popups/cloudsave/CloudSavePrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/popups/cloudsave/UICloudSaveConfirmSelectionPopUp.h"
#include "game/ui/popups/cloudsave/UICloudSignInConflict.h"
#include "game/ui/popups/cloudsave/UICloudSyncingPopUp.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/support/UIManagerScene.h"

namespace vexa::test {
namespace {

// A pop-up root with its canvas group, then the parts the pop-up's fields name (objects 2 onwards).
std::string PopupTemplate(const std::string& type, const std::string& fields, const std::string& parts) {
    // The type name serves twice, as the root object's name and as its component's type. Both
    // `fields` and `parts` are spliced in after an existing entry, so a non-empty one has to begin
    // with a comma. Empty strings for both still give valid JSON, which is how the syncing
    // template is built.
    return R"({"objects": [{"id": 1, "name": ")" + type + R"(", "rect": {}, "components": [{"type": "CanvasGroup"},
        {"type": ")" +
           type + R"(", "fields": {"_canvasGroup": {"object": 1, "component": "CanvasGroup"})" + fields + "}}]}" +
           parts + "]}";
}

// Ids 3 and 4 are what `_confirmButton` and `_declineButton` point at, and the names are what the
// tests look up with `Find`. Changing either here means changing it there too.
const char* const kButtons = R"(,
    {"id": 3, "name": "Confirm", "parent": 1, "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"id": 4, "name": "Decline", "parent": 1, "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})";

// Gives each test a scene whose UIManager knows the three templates, and records which pop-ups
// were shown and which answers ran.
class CloudSavePromptsTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/ui/Confirm.json", PopupTemplate("UICloudSaveConfirmSelectionPopUp",
                                                         R"(, "_displayedText": {"object": 2, "component": "Text"},
                               "_confirmButton": {"object": 3, "component": "Button"},
                               "_declineButton": {"object": 4, "component": "Button"})",
                                                         std::string(R"(,
    {"id": 2, "name": "Text", "parent": 1, "rect": {}, "components": [{"type": "Text"}]})") +
                                                             kButtons));
        Write("templates/ui/SignIn.json", PopupTemplate("UICloudSignInConflict",
                                                        R"(, "_confirmButton": {"object": 3, "component": "Button"},
                                                             "_declineButton": {"object": 4, "component": "Button"})",
                                                        kButtons));
        Write("templates/ui/Syncing.json", PopupTemplate("UICloudSyncingPopUp", "", ""));
        // The scene refers to the templates by path, so they are written before it loads.
        auto op =
            LoadScene("Game", UIManagerSceneText({.popups = {"templates/ui/Confirm.json", "templates/ui/SignIn.json",
                                                             "templates/ui/Syncing.json"}}));
        ASSERT_FALSE(op->failed()) << op->error();
        ui = engine::FindObjectOfType<UIManager>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `ui` without
        // checking it again.
        ASSERT_NE(ui, nullptr);
        shown = UIManager::PopupShown.Subscribe([this](Popup& p) { shownPopups.push_back(&p); });
    }
    void TearDown() override {
        // The handler captures this fixture while the event belongs to the class, so the
        // subscription has to end before the fixture does.
        shown.Reset();
        ConfigFixture::TearDown();
    }
    template <class T>
    bool Showing() {
        // False covers both a pop-up the manager does not return and one that is inactive in the
        // scene.
        T* popup = ui->GetPopup<T>();
        return popup != nullptr && popup->sceneObject().activeInHierarchy();
    }

    UIManager* ui = nullptr;
    engine::Subscription shown;
    // Pointers in the order shown, compared by identity; a pop-up shown twice would appear twice.
    std::vector<Popup*> shownPopups;
    std::vector<std::string> answers;
};

TEST_F(CloudSavePromptsTest, EachQuestionShowsItsPopUpAndItsButtonsRunTheAnswers) {
    CloudSavePrompts prompts(ui, nullptr);
    prompts.ShowConfirmSelection(
        "Take the cloud copy?", [this] { answers.push_back("confirmed"); }, [this] { answers.push_back("declined"); });
    // The buttons answer once the pop-up has come in.
    Frames(60);
    auto* confirm = ui->GetPopup<UICloudSaveConfirmSelectionPopUp>();
    ASSERT_NE(confirm, nullptr);
    // Comparing the whole list also proves that nothing else was shown along the way.
    ASSERT_EQ(shownPopups, std::vector<Popup*>{confirm});
    EXPECT_EQ(confirm->transform().Find("Text")->sceneObject().GetComponent<engine::Text>()->text(),
              "Take the cloud copy?");
    ASSERT_TRUE(confirm->transform().Find("Confirm")->sceneObject().GetComponent<engine::Button>()->Click());
    // One pop-up at a time: the next question waits until this one is gone.
    prompts.HideAllPopups();
    Frames(60);

    prompts.ShowSignInConflict([this] { answers.push_back("sign in"); }, [this] { answers.push_back("stay"); });
    Frames(60);
    auto* signIn = ui->GetPopup<UICloudSignInConflict>();
    ASSERT_NE(signIn, nullptr);
    // The confirm pop-up is already in the list, so `back()` has an element even if the sign-in
    // one never showed, and the comparison then fails.
    EXPECT_EQ(shownPopups.back(), signIn);
    ASSERT_TRUE(signIn->transform().Find("Decline")->sceneObject().GetComponent<engine::Button>()->Click());
    // One entry per question, in order: neither the buttons left alone nor `HideAllPopups` may add
    // an answer.
    EXPECT_EQ(answers, (std::vector<std::string>{"confirmed", "stay"}));
}

TEST_F(CloudSavePromptsTest, HidingAllClosesTheSyncingPopUp) {
    CloudSavePrompts prompts(ui, nullptr);
    prompts.ShowSyncing();
    Frames(30);
    // Seeing it up first makes the later false mean that it was closed, not that it never opened.
    EXPECT_TRUE(Showing<UICloudSyncingPopUp>());
    prompts.HideAllPopups();
    Frames(60);
    EXPECT_FALSE(Showing<UICloudSyncingPopUp>());
}

TEST_F(CloudSavePromptsTest, WithoutAnInterfaceNothingShowsAndNoAnswerComes) {
    // The scene still holds a working UIManager, so a pop-up shown through it would reach
    // `shownPopups`.
    CloudSavePrompts prompts(nullptr, nullptr);
    prompts.ShowSyncing();
    // The decline callback is empty here and in the sign-in question, so these calls also have to
    // cope without one.
    prompts.ShowConfirmSelection(
        "?", [this] { answers.push_back("confirmed"); }, nullptr);
    prompts.ShowSignInConflict([this] { answers.push_back("sign in"); }, nullptr);
    prompts.ShowDataConflict(std::make_shared<CloudDataConflictPayload>());
    prompts.ShowDataConflictAgain();
    prompts.HideAllPopups();
    Frames(2);
    EXPECT_TRUE(shownPopups.empty());
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace vexa::test
