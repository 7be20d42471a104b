/*
 * Presses keys on a debug harness and checks which panels and popups the manager then shows,
 * queues or closes. A plain key opens one screen; a key held with it changes how a popup joins the
 * others, or blocks the press. Visible gives the open screens as a comma-separated list, the panel
 * first and the popups after it.
 */
#include "framework/ui/debug/DebugUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/debug/Panel1.h"
#include "framework/ui/debug/Panel2.h"
#include "framework/ui/debug/Panel3.h"
#include "framework/ui/debug/Popup1.h"
#include "framework/ui/debug/Popup2.h"
#include "framework/ui/debug/Popup3.h"
#include "framework/ui/debug/Popup4.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

using engine::KeyCode;
using Strings = std::vector<std::string>;

class DebugUIManagerTest : public HarnessFixture {};

TEST_F(DebugUIManagerTest, MakesFourPopupAndThreePanelTemplatesAndLeavesTheActivePanelAlone) {
    EXPECT_EQ(harness->keys(), (std::vector<KeyCode>{KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R, KeyCode::Z,
                                                     KeyCode::X, KeyCode::C}));
    EXPECT_NE(manager->GetPopup<Popup1>(), nullptr);
    EXPECT_NE(manager->GetPopup<Popup4>(), nullptr);
    EXPECT_NE(manager->GetPanel<Panel3>(), nullptr);
    EXPECT_EQ(Visible(), "HudPanel");
    // The harness's own copies stay switched off.
    for (const engine::Transform* child : harness->transform().children())
        EXPECT_FALSE(child->sceneObject().activeSelf()) << child->sceneObject().name();
}

TEST_F(DebugUIManagerTest, EachKeyShowsItsScreenColouredAndTitledByItsClass) {
    struct Case {
        KeyCode key;
        std::string visible;
        engine::Color color;
        // Null marks a panel, which has no title to check and is looked up under the panel holder.
        const char* title;
    } cases[] = {
        {KeyCode::Q, "HudPanel,Popup1", {1.0f, 1.0f, 1.0f, 0.5f}, "POPUP1"},
        {KeyCode::W, "HudPanel,Popup2", {1.0f, 0.0f, 0.0f, 0.5f}, "POPUP2"},
        {KeyCode::E, "HudPanel,Popup3", {0.0f, 0.0f, 1.0f, 0.5f}, "POPUP3"},
        {KeyCode::R, "HudPanel,Popup4", {1.0f, 0.0f, 1.0f, 0.5f}, "POPUP4"},
        {KeyCode::Z, "Panel1", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, nullptr},
        {KeyCode::X, "Panel2", {0.0f, 1.0f, 1.0f, 1.0f}, nullptr},
        {KeyCode::C, "Panel3", {1.0f, 0.0f, 1.0f, 1.0f}, nullptr},
    };
    // The rows share one manager and build on each other: a popup is closed before the next key,
    // so HudPanel alone stays beneath, while each panel takes the place of the one before it.
    for (const auto& c : cases) {
        Press(c.key);
        Tick();  // the empty show animation ends
        EXPECT_EQ(Visible(), c.visible);
        // Takes the last name in the list: "HudPanel,Popup2" gives "Popup2". Without a comma rfind
        // returns npos, and npos + 1 wraps to 0, so "Panel1" is kept whole.
        const std::string shown = c.visible.substr(c.visible.rfind(',') + 1);
        const engine::Transform* screen = (c.title != nullptr ? popupHolder : panelHolder)->Find(shown);
        ASSERT_NE(screen, nullptr) << shown;
        EXPECT_EQ(screen->sceneObject().GetComponent<engine::Image>()->color(), c.color) << shown;
        if (c.title != nullptr) {
            EXPECT_EQ(screen->sceneObject().GetComponentInChildren<engine::Text>()->text(), c.title);
            // Its button closes it at once.
            Tick();
            screen->sceneObject().GetComponentInChildren<engine::Button>()->Click();
            EXPECT_FALSE(screen->sceneObject().activeSelf()) << shown;
        }
    }
}

TEST_F(DebugUIManagerTest, APanelsButtonClosesItAndTheOneBeforeComesBack) {
    Press(KeyCode::Z);
    Settle();
    Press(KeyCode::X);
    Settle();
    manager->GetPanel<Panel2>()->GetComponentInChildren<engine::Button>()->Click();
    Settle();
    EXPECT_EQ(Visible(), "Panel1");
}

TEST_F(DebugUIManagerTest, ModifiersPrependCloseOthersOrPutOnTop) {
    Press(KeyCode::Q);
    Press(KeyCode::W);
    // Popup1 is showing and Popup2 waits, so Space puts Popup3 ahead of Popup2 in the queue
    // without touching the one on screen.
    Press(KeyCode::E, {KeyCode::Space});
    Settle();
    EXPECT_EQ(Names(manager->popupQueue()), (Strings{"Popup3", "Popup2"}));
    // This key shows Popup4 over Popup1 at once, passing the two that wait.
    Press(KeyCode::R, {DebugUIManager::kOnTopKey});
    Settle();
    EXPECT_EQ(Visible(), "HudPanel,Popup1,Popup4");
    // Left control closes both open popups, empties the queue and shows Popup2 alone, though an
    // earlier key had already queued it.
    Press(KeyCode::W, {KeyCode::LeftControl});
    Settle();
    EXPECT_EQ(Visible(), "HudPanel,Popup2");
    EXPECT_TRUE(manager->popupQueue().empty());
}

TEST_F(DebugUIManagerTest, KeysAreIgnoredWhileLeftShiftIsHeld) {
    Press(KeyCode::Q, {KeyCode::LeftShift});
    Press(KeyCode::Z, {KeyCode::LeftShift});
    Settle();
    EXPECT_EQ(Visible(), "HudPanel");
    // The empty event list shows that nothing was opened and closed again in between.
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace vexa::test::ui
