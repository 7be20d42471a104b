/*
 * Checks keys, named axes, mouse buttons and the handling of input sources, all read through
 * static Input calls. Queued input takes effect only when a frame runs, so a test queues events on
 * script_ or a ManualSource, runs frames, and then reads the state of the last one. Down and up
 * hold for a single frame, so running one frame too many loses them. Several tests feed input that
 * cannot be used and expect a neutral answer with a single log entry.
 */
#include "engine/input/Input.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyNames.h"
#include "tests/engine/input/InputFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::KeyEvent;
using engine::Vector2;
using vexa::test::ManualSource;

using InputTest = vexa::test::InputFixture;

// Reads the keyboard from Update, where game code reads it.
class KeyWatcher : public engine::Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        // One entry per frame: down, held and up in that order, with a dash for false. A release 2
        // frames after the press gives DH-, -H-, --U, so held is already false in the up frame.
        std::string s;
        s += Input::GetKeyDown(KeyCode::Space) ? "D" : "-";
        s += Input::GetKey(KeyCode::Space) ? "H" : "-";
        s += Input::GetKeyUp(KeyCode::Space) ? "U" : "-";
        seen.push_back(s);
    }
};

TEST_F(InputTest, KeyDownLastsOneFrameHeldUntilReleaseAndUpOneFrame) {
    auto* watcher = engine::SceneObject::Create("Watcher")->AddComponent<KeyWatcher>();
    script_->PressKey(KeyCode::Space);
    script_->ReleaseKey(KeyCode::Space, 2);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));  // nothing before the input phase runs
    Frames(5);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"DH-", "-H-", "--U", "---", "---"}));
}

TEST_F(InputTest, APressAndReleaseBetweenTwoPollsIsStillSeen) {
    auto& source = Input::AddSource<ManualSource>();
    source.next = {KeyEvent{KeyCode::Q, true}, KeyEvent{KeyCode::Q, false}};
    Tick();
    // Down and up are kept apart from the held state, so a press that ended before the poll still
    // shows both for this frame. Code that reads only GetKey misses it.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Q));
}

TEST_F(InputTest, KeyRepeatIsNoSecondPressAndAReleaseOfAnUnheldKeyIsNoUp) {
    auto& source = Input::AddSource<ManualSource>();
    source.next = {KeyEvent{KeyCode::W, true}};
    Tick();
    // W is already held, so its second press changes nothing; E was never down, so its release has
    // nothing to end.
    source.next = {KeyEvent{KeyCode::W, true}, KeyEvent{KeyCode::E, false}};
    Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::E));
}

TEST_F(InputTest, KeysOutsideTheEnumReadFalseAndAreRefusedFromSources) {
    const auto bogus = static_cast<KeyCode>(9999);
    const auto negative = static_cast<KeyCode>(-3);
    auto& source = Input::AddSource<ManualSource>();
    // One value lies past the last key and one below zero, so both ends of the range are tried.
    // None is refused too, and the three share one warning.
    source.next = {KeyEvent{bogus, true}, KeyEvent{negative, true}, KeyEvent{KeyCode::None, true}};
    Tick();
    EXPECT_FALSE(Input::GetKey(bogus));
    EXPECT_FALSE(Input::GetKeyDown(negative));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

struct NameCase {
    const char* name;
    // Empty when the name should match no key.
    std::optional<KeyCode> key;
};

TEST_F(InputTest, KeyNamesAreFoundByDisplayEnumOrAliasIgnoringCase) {
    const NameCase cases[] = {
        {"escape", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"left shift", KeyCode::LeftShift},
        {"LEFT SHIFT", KeyCode::LeftShift},
        {"LeftShift", KeyCode::LeftShift},
        {" space ", KeyCode::Space},
        {"left ctrl", KeyCode::LeftControl},
        {"enter", KeyCode::Return},
        {"a", KeyCode::A},
        {"1", KeyCode::Alpha1},
        {"Alpha1", KeyCode::Alpha1},
        {"up", KeyCode::UpArrow},
        {"f12", KeyCode::F12},
        {"backspace", KeyCode::Backspace},
        {"hyperspace", std::nullopt},
        {"", std::nullopt},
        {"none", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::KeyNames::Find(c.name), c.key);
    }
}

TEST_F(InputTest, EveryKeyHasANameThatLeadsBackToIt) {
    // Going there and back also catches two keys that share a name: Find can return only one of
    // them, so the other fails.
    for (std::size_t i = 1; i < engine::kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        SCOPED_TRACE(testing::Message() << "key " << i << " " << engine::KeyNames::EnumNameOf(key));
        ASSERT_FALSE(engine::KeyNames::NameOf(key).empty());
        EXPECT_EQ(engine::KeyNames::Find(engine::KeyNames::NameOf(key)), key);
        EXPECT_EQ(engine::KeyNames::Find(engine::KeyNames::EnumNameOf(key)), key);
    }
    EXPECT_TRUE(engine::KeyNames::NameOf(static_cast<KeyCode>(9999)).empty());
}

TEST_F(InputTest, KeysReadByNameAndAnUnknownNameIsLoggedOnce) {
    script_->PressKey(KeyCode::Escape);
    Tick();
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKeyDown("warp"));
    // The same unknown name goes through two different calls and is still logged once.
    EXPECT_FALSE(Input::GetKey("warp"));
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find("'warp'"), std::string::npos);
}

struct AxisCase {
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
};

TEST_F(InputTest, RawAxesComeFromArrowsAndLetters) {
    const AxisCase cases[] = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::D, KeyCode::RightArrow}, 1, 0},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::W, KeyCode::LeftArrow}, -1, 1},
        {{KeyCode::S}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held.size() << " keys, " << c.horizontal << "," << c.vertical);
        TearDown();
        SetUp();
        for (KeyCode k : c.held)
            script_->PressKey(k);
        Tick();
        // Two keys for one direction give 1 and not 2, opposite keys cancel to 0, and the axes are
        // independent: W with the left arrow gives -1 and 1.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    }
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

TEST_F(InputTest, ARemovedSourceReleasesItsKeysAndFingersAtTheNextFrame) {
    auto& source = Input::AddSource<ManualSource>();
    source.next = {KeyEvent{KeyCode::LeftShift, true}, engine::TouchEvent{7, engine::TouchPhase::Down, {10, 10}}};
    Tick();
    ASSERT_TRUE(Input::GetKey(KeyCode::LeftShift));
    ASSERT_EQ(Input::fingerCount(), 1);
    vexa::test::FingerRecorder recorder;
    // The source leaves the count at once, but its key and finger are let go only when the next
    // frame runs. Without that release both would stay down, as the source can no longer send an
    // up.
    Input::RemoveSource(source);
    EXPECT_EQ(Input::sourceCount(), 1u);  // the scripted one stays
    Tick();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_EQ(Input::fingerCount(), 0);
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"up 0"}));  // a quick press, but cut off: no tap
}

class ThrowingSource final : public engine::IInputSource {
public:
    void Poll(std::vector<engine::InputEvent>& events) override {
        // Pushed before the throw, so that the poll fails with an event already in the list.
        events.push_back(KeyEvent{KeyCode::X, true});
        throw std::runtime_error("device lost");
    }
};

TEST_F(InputTest, ASourceThatThrowsIsLoggedOnceAndTheOthersStillRun) {
    Input::AddSource<ThrowingSource>();
    // The delay puts Z in frame 2, after the other source has thrown in frame 1, so the script
    // must still be polled after a failure.
    script_->PressKey(KeyCode::Z, 1);
    Frames(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::Z));
    EXPECT_FALSE(Input::GetKey(KeyCode::X));  // a failed poll's events are dropped, not half applied
    ASSERT_EQ(CountLogged(engine::LogType::Warning), 1);
    EXPECT_NE(Logged()[0].find("device lost"), std::string::npos);
}

TEST_F(InputTest, AddingNoSourceIsRefusedWithAUsableFallback) {
    // AddSource returns a reference, so even a refused null has to give back an object. Removing
    // that object must leave the scripted source in place.
    engine::IInputSource& fallback = Input::AddSource(nullptr);
    Input::RemoveSource(fallback);
    EXPECT_EQ(Input::sourceCount(), 1u);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    Tick();
}

TEST_F(InputTest, MouseButtonsReadAsKeysAndTheLeftButtonAsAFinger) {
    script_->MoveMouse({300, 400});
    script_->PressMouseButton(0, 1);
    script_->MoveMouse({320, 410}, 2);
    script_->PressMouseButton(1, 2);
    // By frame 2 only the first move and the left press have happened. The press carries no
    // position, so the finger starts at the last mouse position, (300, 400); frame 3 then moves it
    // by (20, 10).
    Frames(2);
    EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::fingerCount(), 1);
    EXPECT_TRUE(Input::fingers()[0].isMouse);
    EXPECT_EQ(Input::fingers()[0].startScreenPosition, Vector2(300, 400));
    Tick();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    EXPECT_EQ(Input::fingerCount(), 1);  // the right button is no finger
    EXPECT_EQ(Input::fingers()[0].screenDelta(), Vector2(20, 10));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, WithoutMouseSimulationTheButtonMakesNoFingerAndTurningItOffLiftsOne) {
    script_->PressMouseButton(0);
    Tick();
    ASSERT_EQ(Input::fingerCount(), 1);
    vexa::test::FingerRecorder recorder;
    Input::SetSimulateMouseFinger(false);
    Tick();
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"up 0"}));  // lifted for it: no tap
    EXPECT_TRUE(Input::GetMouseButton(0));

    // The release comes in the next frame and the new press one frame later, so this is a fresh
    // press with simulation off: it reads as a button but makes no finger.
    script_->ReleaseMouseButton(0);
    script_->PressMouseButton(0, 1);
    Frames(3);
    EXPECT_EQ(Input::fingerCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AProcessResetLeavesNothingBehind) {
    int raised = 0;
    Input::OnFingerDown.Add(&raised, [&](const engine::Finger&) { ++raised; });
    Input::OnGesture.Add(&raised, [&](const engine::Gesture&) { ++raised; });
    // Settings are moved off their defaults and T is left queued for frame 6, so the checks after
    // the reset cannot pass merely because nothing had changed.
    Input::SetPointerOverInterfaceQuery([](Vector2) { return true; });
    Input::SetSimulateMouseFinger(false);
    Input::SetTapSettings({1.0f, 1.0f});
    script_->PressKey(KeyCode::R);
    script_->FingerDown({5, 5});
    script_->MoveMouse({9, 9});
    script_->PressKey(KeyCode::T, 5);
    Tick();
    ASSERT_TRUE(Input::GetKey(KeyCode::R));
    ASSERT_EQ(raised, 2);

    // The reset drops the sources as well, so script_ is not used after it. The engine gets a new
    // clock and a scene before more frames run.
    engine::ProcessState::ResetAll();
    clock_ = std::make_shared<engine::VirtualClock>();
    engine::Engine::Instance().Configure({clock_, wallClock_});
    engine::Engine::Instance().scenes().CreateScene("Again", -1);

    EXPECT_FALSE(Input::GetKey(KeyCode::R));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::fingers().empty());
    EXPECT_EQ(Input::sourceCount(), 0u);
    EXPECT_EQ(Input::OnFingerDown.Count() + Input::OnGesture.Count(), 0);
    EXPECT_FALSE(Input::IsPointerOverInterface({5, 5}));
    EXPECT_TRUE(Input::simulateMouseFinger());
    EXPECT_EQ(Input::tapSettings().maxSeconds, engine::TapSettings{}.maxSeconds);
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    Frames(10);  // the old script is gone with its source: T never arrives
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(raised, 2);
}

}  // namespace
