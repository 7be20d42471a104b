// The HUD's small widgets on a 1000 x 2000 screen: the joystick under the thumb, the info banner's fades, the light
// sweep, the scrolling background and the break power-up button that keeps its active look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/anim/FromToScale.h"
#include "game/actors/player/PlayerInput.h"
#include "game/core/remote/Remote.h"
#include "game/progression/powerups/PowerUpManager.h"
#include "game/ui/hud/UIBreakPowerUpButton.h"
#include "game/ui/hud/UIInfiniteScroll.h"
#include "game/ui/hud/UIInfoDisplay.h"
#include "game/ui/hud/UIJoystick.h"
#include "game/ui/hud/UILightBlink.h"
#include "game/ui/topup/AdFetcher.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa::test {
namespace {

// Scene text shared by the tests below. Ids start at 100, as StartScene asks of its widgets, and
// the fields link objects by id, so a changed id must be changed in each reference to it too.
// "Info", "Light" and "PowerUpTimer" begin inactive while "PowerUpAd" begins active, so the checks
// on these flags prove that the widget itself switched them.
constexpr const char* kWidgets = R"(
    {"id": 100, "name": "Screen", "rect": {}, "components": [{"type": "Canvas"}]},
    {"id": 101, "name": "Joystick", "parent": 100, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "CanvasGroup"}, {"type": "UIJoystick", "fields": {"_group": {"object": 101, "component": "CanvasGroup"},
        "_joystickBg": {"object": 102}, "_joystickHandle": {"object": 103}}}]},
    {"id": 102, "name": "Background", "parent": 101, "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [10, 10]}},
    {"id": 103, "name": "Handle", "parent": 102, "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [4, 4]}},
    {"id": 110, "name": "Info", "parent": 100, "active": false, "rect": {}, "components": [{"type": "CanvasGroup"},
        {"type": "UIInfoDisplay", "fields": {"_canvasGroup": {"object": 110, "component": "CanvasGroup"},
         "_majorText": {"object": 111, "component": "Text"}, "_minorText": {"object": 112, "component": "Text"}}}]},
    {"id": 111, "name": "Major", "parent": 110, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 112, "name": "Minor", "parent": 110, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 120, "name": "Light", "parent": 100, "active": false, "rect": {}, "components": [{"type": "UILightBlink"}]},
    {"id": 130, "name": "Scroll", "parent": 100, "rect": {}, "components": [{"type": "RawImage"},
        {"type": "UIInfiniteScroll", "fields": {"rawImage": {"object": 130, "component": "RawImage"}}}]},
    {"id": 131, "name": "UnscaledScroll", "parent": 100, "rect": {}, "components": [{"type": "RawImage"},
        {"type": "UIInfiniteScroll", "fields": {"rawImage": {"object": 131, "component": "RawImage"},
         "scrollSpeedY": 0.5, "_useUnscaledTime": true}}]},
    {"id": 140, "name": "PowerUp", "parent": 100, "rect": {}, "components": [{"type": "AdFetcher"},
        {"type": "UIBreakPowerUpButton", "fields": {"_refreshTimerParent": {"object": 141}, "_adsIcon": {"object": 142},
         "_adFetcher": {"object": 140, "component": "AdFetcher"},
         "_breakPowerUpValue": {"object": 145, "component": "Text"},
         "_fullScaleAnimation": {"object": 143, "component": "FromToScale"},
         "_glowScaleAnimation": {"object": 144, "component": "FromToScale"}}}]},
    {"id": 141, "name": "PowerUpTimer", "parent": 140, "active": false, "rect": {}},
    {"id": 142, "name": "PowerUpAd", "parent": 140, "rect": {}},
    {"id": 143, "name": "PowerUpFull", "parent": 140, "rect": {}, "components": [{"type": "FromToScale"}]},
    {"id": 144, "name": "PowerUpGlow", "parent": 140, "rect": {}, "components": [{"type": "FromToScale"}]},
    {"id": 145, "name": "PowerUpValue", "parent": 140, "rect": {}, "components": [{"type": "Text"}]})";

class HudWidgetsTest : public HudFixture {
protected:
    // The resolution has to be set before the scene loads: the joystick test reads a background
    // already sized from it, 1000 / 4 = 250, without running a frame first. The false leaves out
    // the stat buildings, which these widgets do without.
    void SetUp() override {
        HudFixture::SetUp();
        engine::Screen::SetResolution(1000, 2000);
        StartScene(kWidgets, false);
    }
    // Time scale and remote configuration are global and outlive a test: the scroll test leaves
    // the scale at 0 and the power-up test leaves a value of 3. Resetting them here, and not at
    // the end of those tests, also covers a test that an ASSERT ends early.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        Remote::ResetForTests();
        HudFixture::TearDown();
    }
    // Turns seconds into whole frames at 60 a second. The cast cuts off decimals, so the added 0.5
    // makes it round to the nearest frame: 0.5 s gives 30.5 and so 30 frames, and a product a hair
    // below a whole number does not lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    engine::RectTransform* Rect(const std::string& name) const { return engine::RectTransform::Of(*Object(name)); }
    // Needs an object of that name with a CanvasGroup on it: the result of Find is used without a
    // null check, so a misspelt name crashes the test where an ASSERT would have reported it.
    float Alpha(const std::string& name) const { return Find<engine::CanvasGroup>(name)->alpha(); }
};

// The joystick is driven through PlayerInput's static events alone, raised by hand, so no touch
// has to be simulated. The checks follow each event directly with no frame between them, which
// means the widget must react inside the event.
TEST_F(HudWidgetsTest, TheJoystickAppearsWhereTheDragStartedAndItsHandleFollowsTheDeflection) {
    EXPECT_FLOAT_EQ(Alpha("Joystick"), 0.0f);
    // A quarter of the screen's width across.
    EXPECT_EQ(Rect("Background")->sizeDelta(), engine::Vector2(250.0f, 250.0f));

    engine::Finger finger;
    finger.startScreenPosition = engine::Vector2(600.0f, 1100.0f);
    finger.screenPosition = finger.startScreenPosition;
    PlayerInput::OnInputStarted.Raise(finger);
    EXPECT_FLOAT_EQ(Alpha("Joystick"), 1.0f);
    // The background is anchored to the middle of a parent that fills the screen, so its position
    // counts from (500, 1000). A drag that starts at (600, 1100) therefore puts it at (100, 100).
    const engine::Vector2 at = Rect("Background")->anchoredPosition();
    EXPECT_NEAR(at.x, 100.0f, 0.01f);
    EXPECT_NEAR(at.y, 100.0f, 0.01f);

    // The handle moves by the input times half the background's width, 250 / 2 = 125, so (0.5,
    // 0.5) gives (62.5, 62.5). The last case checks that a zero input brings it back to the middle
    // after a deflection.
    const struct {
        engine::Vector2 input;
        engine::Vector2 handle;
    } cases[] = {{{1, 0}, {125, 0}}, {{0, -1}, {0, -125}}, {{0.5f, 0.5f}, {62.5f, 62.5f}}, {{0, 0}, {0, 0}}};
    for (const auto& c : cases) {
        PlayerInput::OnInputChanged.Raise(c.input);
        EXPECT_EQ(Rect("Handle")->anchoredPosition(), c.handle) << c.input.x << ", " << c.input.y;
    }
    PlayerInput::OnInputEnded.Raise();
    EXPECT_FLOAT_EQ(Alpha("Joystick"), 0.0f);

    // Switched off with its screen, it no longer follows the thumb.
    Object("Joystick")->SetActive(false);
    // The alpha was already 0 from the end of the drag, so a joystick that still listened would
    // show itself here by going to 1.
    PlayerInput::OnInputStarted.Raise(finger);
    EXPECT_FLOAT_EQ(Alpha("Joystick"), 0.0f);
}

TEST_F(HudWidgetsTest, TheInfoBannerFadesInHoldsFadesOutAndANewMessageStartsItOver) {
    auto* info = Find<UIInfoDisplay>("Info");
    ASSERT_NE(info, nullptr);
    // No colour is passed, so the check on the major text below pins the default one. The empty
    // second text must switch its object off, not leave an empty label standing.
    info->Show("AREA UNLOCKED", "");
    EXPECT_TRUE(Object("Info")->activeSelf());
    EXPECT_FALSE(Object("Minor")->activeSelf());
    EXPECT_EQ(Find<engine::Text>("Major")->color(), (engine::Color{0.74f, 0.83f, 0.26f, 1.0f}));
    // No frame has run since Show, so the 0 is set by Show itself and not by the fade.
    EXPECT_FLOAT_EQ(Alpha("Info"), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha("Info"), 1.0f);

    // Within the first message's time: new texts, its own colour, and the fade from 0 again.
    Seconds(2.0f);
    info->Show("SQUAD READY", "Three minions", engine::Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(Alpha("Info"), 0.0f);
    EXPECT_TRUE(Object("Minor")->activeSelf());
    EXPECT_EQ(Find<engine::Text>("Minor")->text(), "Three minions");
    EXPECT_EQ(Find<engine::Text>("Major")->text(), "SQUAD READY");
    EXPECT_EQ(Find<engine::Text>("Major")->color(), (engine::Color{1, 0, 0, 1}));
    // This is 3 s into the second message but 5.5 s after the first. A message ends between 3 and
    // 4 s after its Show, so a timer left over from the first one would have hidden the banner by
    // now.
    Seconds(3.0f);
    EXPECT_TRUE(Object("Info")->activeSelf());
    EXPECT_FLOAT_EQ(Alpha("Info"), 1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(Object("Info")->activeSelf());
}

TEST_F(HudWidgetsTest, TheLightSweepRunsFromItsStartToItsEndForEverWhileShown) {
    engine::Transform& light = Object("Light")->transform();
    Object("Light")->SetActive(true);
    // Read before any frame has run: switching the object on is what puts the light at its start.
    EXPECT_FLOAT_EQ(light.localPosition().x, -600.0f);
    Seconds(2.25f);
    EXPECT_NEAR(light.localPosition().x, -50.0f, 15.0f);
    // Together with the step before, 4.55 s have passed. To be left of -590 again the light must
    // have reached its end and jumped back, as it was near -50 halfway.
    Seconds(2.3f);
    // Round again, back near its start.
    EXPECT_LT(light.localPosition().x, -590.0f);
    Object("Light")->SetActive(false);
    // Taken after the object is switched off, so the exact comparison 60 frames later fails on any
    // movement while hidden.
    const float stopped = light.localPosition().x;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(light.localPosition().x, stopped);
}

TEST_F(HudWidgetsTest, TheBackgroundScrollsWithGameTimeOrUnscaledTime) {
    // One frame runs before the starting values are read, so the differences below measure
    // scrolling alone and not the widget's first set-up of the rect.
    Frames(1);
    const engine::Rect scaled0 = Find<engine::RawImage>("Scroll")->uvRect();
    const engine::Rect unscaled0 = Find<engine::RawImage>("UnscaledScroll")->uvRect();
    // A hundredth of the screen in tiles.
    EXPECT_FLOAT_EQ(scaled0.width, 10.0f);
    EXPECT_FLOAT_EQ(scaled0.height, 20.0f);
    Seconds(2.0f);
    const engine::Rect scaled1 = Find<engine::RawImage>("Scroll")->uvRect();
    // The scene gives "Scroll" no speeds, so this pins the defaults: 0.2 tiles in 2 s is 0.1 a
    // second on both axes.
    EXPECT_NEAR(scaled1.x - scaled0.x, 0.2f, 0.01f);
    EXPECT_NEAR(scaled1.y - scaled0.y, 0.2f, 0.01f);

    // Paused: only the unscaled one moves on.
    engine::Time::SetTimeScale(0.0f);
    // The frame runs before the new starting values are read, so whatever it still adds is kept
    // out of the comparison.
    Frames(1);
    const engine::Rect scaled2 = Find<engine::RawImage>("Scroll")->uvRect();
    const engine::Rect unscaled2 = Find<engine::RawImage>("UnscaledScroll")->uvRect();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Find<engine::RawImage>("Scroll")->uvRect().x, scaled2.x);
    // The scene's speed of 0.5 over 2 s gives 1.0. One frame adds about 0.008, so the tolerance of
    // 0.02 allows for roughly two frames.
    EXPECT_NEAR(Find<engine::RawImage>("UnscaledScroll")->uvRect().y - unscaled2.y, 1.0f, 0.02f);
    EXPECT_GT(unscaled2.y, unscaled0.y);
}

TEST_F(HudWidgetsTest, TheBreakPowerUpButtonIsNeverOfferedAndKeepsItsActiveLook) {
    EXPECT_FALSE(PowerUpManager::IsPowerUpButtonActive(PowerUpType::BreakPowerUp));
    auto* button = Find<UIBreakPowerUpButton>("PowerUp");
    ASSERT_NE(button, nullptr);
    // With the button not on offer, Init must choose the active look: both scale animations off,
    // the ad icon hidden and the timer shown, the reverse of how the scene sets the last two.
    button->Init();
    EXPECT_EQ(Find<AdFetcher>("PowerUp")->adId(), "ad_rew_break_boost");
    EXPECT_FALSE(button->animationsOn());
    EXPECT_FALSE(Find<FromToScale>("PowerUpFull")->enabled());
    EXPECT_FALSE(Find<FromToScale>("PowerUpGlow")->enabled());
    EXPECT_FALSE(Object("PowerUpAd")->activeSelf());
    EXPECT_TRUE(Object("PowerUpTimer")->activeSelf());
    Remote::Config().breakPowerUpValue = 3;
    // The value is taken from the remote configuration during Init, so a changed configuration
    // needs another Init before the label shows it.
    button->Init();
    EXPECT_EQ(Find<engine::Text>("PowerUpValue")->text(), "x3");

    // Should it ever end, the idle look comes back.
    PowerUpManager::OnPowerUpEnd.Raise(PowerUpType::BreakPowerUp);
    EXPECT_TRUE(Find<FromToScale>("PowerUpFull")->enabled());
    EXPECT_TRUE(Object("PowerUpAd")->activeSelf());
    EXPECT_FALSE(Object("PowerUpTimer")->activeSelf());
}

}  // namespace
}  // namespace vexa::test
