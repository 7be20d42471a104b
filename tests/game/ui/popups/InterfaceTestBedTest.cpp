// The interface test bed ships on the game's interface manager switched off: its keys open none of its test screens.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "framework/ui/debug/DebugPanel.h"
#include "framework/ui/debug/DebugPopup.h"
#include "framework/ui/debug/DebugUIManager.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "tests/game/ui/popups/TimeSkipFixture.h"

namespace vexa::test {
namespace {

using InterfaceTestBedTest = TimeSkipFixture;

// Starts the game's interface, checks that the test bed sits disabled on the manager's own object,
// then taps four keys and expects the HUD to remain the active panel with no pop-up or debug
// screen made.
TEST_F(InterfaceTestBedTest, ShipsOffBesideTheManagerAndItsKeysOpenNothing) {
    StartGame();
    // A failed ASSERT inside StartGame leaves only that function, so without this check the test
    // could go on with a null game.
    ASSERT_FALSE(HasFatalFailure());
    auto* bed = game->GetComponent<DebugUIManager>();
    ASSERT_NE(bed, nullptr);
    EXPECT_FALSE(bed->enabled());
    auto& keys = engine::Input::AddSource<engine::ScriptedInput>();
    for (engine::KeyCode key : {engine::KeyCode::Q, engine::KeyCode::W, engine::KeyCode::Z, engine::KeyCode::X})
        keys.TapKey(key);
    Frames(30);
    EXPECT_TRUE(game->activePopups().empty());
    EXPECT_TRUE(game->PanelIsActivePanel(game->GetPanel<UIGameplayPanel>()));
    // Searching the children also catches a test screen that was created without becoming active.
    EXPECT_TRUE(game->sceneObject().GetComponentsInChildren<DebugPopup>(true).empty());
    EXPECT_TRUE(game->sceneObject().GetComponentsInChildren<DebugPanel>(true).empty());
}

}  // namespace
}  // namespace vexa::test
