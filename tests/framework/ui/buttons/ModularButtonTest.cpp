/*
 * Loads a button from a small JSON scene and compares what it shows after Refresh with one line of
 * text. The fixture writes two background sprites, loads the scene and keeps its root object and
 * button component. Each test then hands callbacks to the button, calls Refresh and reads the
 * outcome from the child objects. The callbacks capture local variables, so a test changes a
 * variable and refreshes again to see the next state.
 */
#include "framework/ui/buttons/ModularButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// A button with both looks, a badge, an icon and a label, and its background swapper over two sprites.
constexpr const char* kButton = R"({"objects": [
    {"id": 1, "name": "Offer", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "ModularButton", "fields": {
            "_button": {"object": 1, "component": "Button"},
            "_fetchingState": {"object": 2}, "_defaultState": {"object": 3}, "_notification": {"object": 4},
            "_bgSwapper": {"$type": "ImageSwapper", "_image": {"object": 1, "component": "Image"},
                           "_options": [{"asset": "assets/bgOn.json"}, {"asset": "assets/bgOff.json"}]},
            "_icon": {"object": 5, "component": "Image"}, "_text": {"object": 6, "component": "Text"}}}]},
    {"id": 2, "name": "Fetching", "parent": 1, "active": false},
    {"id": 3, "name": "Default", "parent": 1},
    {"id": 4, "name": "Badge", "parent": 1, "active": false},
    {"id": 5, "name": "Icon", "parent": 1, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 6, "name": "Label", "parent": 1, "rect": {}, "components": [{"type": "Text", "fields": {"text": "Watch"}}]}
]})";

class ModularButtonTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The sprites must exist before LoadScene, because the scene's swapper names both files.
        // Their display names are what Look prints for the background.
        Write("assets/bgOn.json", R"({"type": "Sprite", "fields": {"name": "bgOn"}})");
        Write("assets/bgOff.json", R"({"type": "Sprite", "fields": {"name": "bgOff"}})");
        auto op = LoadScene("Offer", kButton);
        // A failed load or a missing component ends the set-up with a fatal failure, and
        // GoogleTest then skips the test body, so no test runs on a null `button`.
        ASSERT_FALSE(op->failed()) << op->error();
        root = op->scene()->GetRootObjects()[0];
        button = root->GetComponent<ModularButton>();
        ASSERT_NE(button, nullptr);
    }
    bool Active(const char* child) const { return root->transform().Find(child)->sceneObject().activeSelf(); }
    // "look background badge icon label interactable", e.g. "default bgOn badge icon 2/3 on".
    std::string Look() const {
        const engine::Sprite* bg = root->GetComponent<engine::Image>()->sprite();
        std::string out = Active("Fetching") ? "fetching" : "";
        // Both looks are printed when both are active, as "fetching+default", so a Refresh that
        // leaves the old look switched on cannot pass.
        if (Active("Default")) out += out.empty() ? "default" : "+default";
        out += std::string(" ") + (bg != nullptr ? bg->displayName() : "none");
        out += Active("Badge") ? " badge" : " -";
        out += Active("Icon") ? " icon " : " - ";
        out += root->transform().Find("Label")->sceneObject().GetComponent<engine::Text>()->text();
        out += root->GetComponent<engine::Button>()->interactable() ? " on" : " off";
        return out;
    }

    engine::SceneObject* root = nullptr;
    ModularButton* button = nullptr;
};

TEST_F(ModularButtonTest, AnOfferStillFetchingShowsOnlyTheFetchingLookAndIgnoresEveryOtherCheck) {
    bool ready = false;
    int asked = 0;
    auto counted = [&asked](bool answer) {
        return [&asked, answer] {
            ++asked;
            return answer;
        };
    };
    // The answer false means the offer is still being fetched; true means it is ready.
    button->AddFetchingCheck([&ready] { return ready; })
        .AddActiveCheck(counted(true))
        .AddNotificationCheck(counted(true))
        .AddInteractableCheck(counted(false))
        .AddIconToggleCheck(counted(false))
        .AddDefaultTextUpdate([&asked] {
            ++asked;
            return std::string("Free");
        });
    button->Refresh();
    EXPECT_EQ(Look(), "fetching bgOff - icon Watch on");
    EXPECT_EQ(asked, 0);

    ready = true;
    button->Refresh();
    EXPECT_EQ(Look(), "default bgOn badge - Free off");
    // One call for each of the five callbacks: active, notification, interactable, icon and text.
    // Asking one of them twice within a Refresh would raise the count.
    EXPECT_EQ(asked, 5);
}

TEST_F(ModularButtonTest, ChecksLeftUnsetMeanActiveWithoutBadge) {
    button->Refresh();
    EXPECT_EQ(Look(), "default bgOn - icon Watch on");
    bool active = false;
    button->AddActiveCheck([&active] { return active; });
    button->Refresh();
    // A false active check selects the second sprite of the swapper and leaves the default look,
    // the icon and the interactable state as they were.
    EXPECT_EQ(Look(), "default bgOff - icon Watch on");
}

TEST_F(ModularButtonTest, TheUseLimitFillsTheLabelAndReportsWhetherItIsReached) {
    struct Case {
        // What is left, then the maximum: 0 of 3 counts as reached, 2 of 3 and 12 of 10 do not,
        // and 12/10 is printed without clamping.
        std::pair<int, int> left;
        bool useLimit;
        std::string label;
        std::optional<bool> reached;
    } cases[] = {
        {{0, 3}, true, "0/3", true},
        {{2, 3}, true, "2/3", false},
        {{12, 10}, true, "12/10", false},
        // No use limit: the label keeps the default text and nothing is reported.
        {{0, 3}, false, "Watch", std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<bool> reported;
        // All three callbacks are set anew each round, since they capture this round's `c` and
        // `reported` by reference. The default text is set too, so the last case has "Watch" to go
        // back to after the label read "12/10".
        button->AddDefaultTextUpdate([] { return std::string("Watch"); })
            .AddLimitUpdate([&c] { return c.left; }, [&reported](bool reached) { reported.push_back(reached); })
            .AddUseLimitCheck([&c] { return c.useLimit; });
        button->Refresh();
        EXPECT_EQ(root->transform().Find("Label")->sceneObject().GetComponent<engine::Text>()->text(), c.label);
        if (c.reached.has_value()) {
            EXPECT_EQ(reported, std::vector<bool>{*c.reached}) << c.label;
        } else {
            EXPECT_TRUE(reported.empty()) << c.label;
        }
    }
}

TEST_F(ModularButtonTest, TheIconCheckShowsAndHidesTheIcon) {
    bool shown = false;
    button->AddIconToggleCheck([&shown] { return shown; });
    button->Refresh();
    EXPECT_FALSE(Active("Icon"));
    shown = true;
    button->Refresh();
    EXPECT_TRUE(Active("Icon"));
}

}  // namespace
}  // namespace vexa::test
