#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::InputScript;

TEST(InputScriptTest, ReadsEveryEventWithItsTime) {
    auto script = InputScript::Parse(R"(# a comment line
0.5 stick 0 1   # up
2 stick -0.6 0.8
3 release

3.5 tap 540 960
4 pinch in
4.5 pinch out
5 focus lost
5.5 focus back
6 quit
)",
                                     "walk.txt");
    ASSERT_TRUE(script) << script.error().message;
    using K = InputScript::Kind;
    const std::vector<K> kinds = {K::Stick,    K::Stick,     K::Release,   K::Tap, K::PinchIn,
                                  K::PinchOut, K::FocusLost, K::FocusBack, K::Quit};
    ASSERT_EQ(script->steps().size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(script->steps()[i].kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(script->steps()[1].time, 2.0);
    EXPECT_FLOAT_EQ(script->steps()[1].value.x, -0.6f);
    EXPECT_EQ(script->steps()[1].line, 3);
    EXPECT_FLOAT_EQ(script->steps()[3].value.y, 960.0f);
}

TEST(InputScriptTest, RefusesWhatItCannotPlayNamingTheLine) {
    struct Bad {
        const char* text;
        const char* message;
    } cases[] = {
        {"soon stick 0 1", "walk.txt:1: a time in seconds"},
        {"-1 release", "walk.txt:1: a time in seconds"},
        {"1e300 release", "walk.txt:1: a time in seconds"},
        // Its frame number would not fit the input queue's and it would fire early (at 1.3 s).
        {"71582789.6 stick 0 1", "walk.txt:1: a time in seconds from 0 to 3.5e7 first, got \"71582789.6\""},
        {"35000000.001 release", "from 0 to 3.5e7"},
        {"2 release\n1 release", "walk.txt:2: the lines must be in time order"},
        {"1", "walk.txt:1: an event after the time"},
        {"1 stick 1", "stick takes two numbers"},
        {"1 stick 1 1", "walk.txt:1: a stick vector is at most 1 long"},
        {"1 stick nan 0", "stick takes two numbers"},
        {"1 tap 10", "tap takes a screen pixel"},
        {"1 pinch sideways", "unknown event \"pinch sideways\""},
        {"1 jump", "unknown event \"jump\""},
        {"1 quit now", "unknown event \"quit now\""},
        {"1 back twice", "unknown event \"back twice\""},
    };
    for (const Bad& c : cases) {
        auto script = InputScript::Parse(c.text, "walk.txt");
        ASSERT_FALSE(script) << c.text;
        EXPECT_NE(script.error().message.find(c.message), std::string::npos) << script.error().message;
    }
}

// The clock steps move the wall clock on or back by whole or part seconds; the sign says which way.
TEST(InputScriptTest, ReadsClockStepsEitherWay) {
    auto script = InputScript::Parse("1 clock +3600\n2 clock -86400\n3 clock +0.5\n4 clock +1e9\n", "convert.txt");
    ASSERT_TRUE(script) << script.error().message;
    const std::vector<double> jumps = {3600.0, -86400.0, 0.5, 1e9};
    ASSERT_EQ(script->steps().size(), jumps.size());
    for (size_t i = 0; i < jumps.size(); ++i) {
        EXPECT_EQ(script->steps()[i].kind, InputScript::Kind::Clock) << i;
        EXPECT_DOUBLE_EQ(script->steps()[i].clockSeconds, jumps[i]) << i;
    }
}

TEST(InputScriptTest, RefusesAClockStepItCannotPlay) {
    const char* cases[] = {
        "1 clock",          // no amount
        "1 clock 3600",     // no sign: a step moves the clock, it never sets it
        "1 clock +",        // a sign alone
        "1 clock +-5",      // two signs
        "1 clock ++5",      //
        "1 clock +1e10",    // past the longest jump
        "1 clock -inf",     //
        "1 clock +nan",     //
        "1 clock +5s",      // a unit
        "1 clock +5 +5",    // two amounts
        "1 clock forward",  //
    };
    for (const char* text : cases) {
        auto script = InputScript::Parse(text, "convert.txt");
        ASSERT_FALSE(script) << text;
        EXPECT_NE(script.error().message.find("convert.txt:1: clock takes +SECONDS or -SECONDS, at most 1e9"),
                  std::string::npos)
            << script.error().message;
    }
}

// A screenshot step names the file its picture goes to, as it stands (relative to where the run started).
TEST(InputScriptTest, ReadsScreenshotStepsAndRefusesOneWithoutASingleFileName) {
    auto script = InputScript::Parse("1 screenshot docs/first-hour-base.png\n2 screenshot /tmp/b.png # the hunt\n",
                                     "first-hour.txt");
    ASSERT_TRUE(script) << script.error().message;
    ASSERT_EQ(script->steps().size(), 2u);
    EXPECT_EQ(script->steps()[0].kind, InputScript::Kind::Screenshot);
    EXPECT_EQ(script->steps()[0].file, "docs/first-hour-base.png");
    EXPECT_EQ(script->steps()[1].file, "/tmp/b.png");
    for (const char* text : {"1 screenshot", "1 screenshot a.png b.png"}) {
        auto bad = InputScript::Parse(text, "first-hour.txt");
        ASSERT_FALSE(bad) << text;
        EXPECT_NE(bad.error().message.find("first-hour.txt:1: screenshot takes one file name"), std::string::npos)
            << bad.error().message;
    }
}

// A bad line can be any length; the message quotes its start only, and never cuts a character in two.
TEST(InputScriptTest, AnErrorQuotesAtMostTheFirst80CharactersOfTheLine) {
    auto repeat = [](std::string_view part, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += part;
        return out;
    };
    struct Case {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"1 " + std::string(10'000'000, 'x'), "\"" + std::string(80, 'x') + "...\""},
        {std::string(10'000'000, '9') + " release", "\"" + std::string(80, '9') + "...\""},
        {"1 jump " + std::string(200, 'e'), "\"jump " + std::string(75, 'e') + "...\""},
        // Two bytes a character: 80 characters are 160 bytes.
        {"1 " + repeat("\xc3\xa9", 150), "\"" + repeat("\xc3\xa9", 80) + "...\""},
        {"1 jump", "\"jump\""},
    };
    for (const Case& c : cases) {
        auto script = InputScript::Parse(c.text, "walk.txt");
        ASSERT_FALSE(script);
        EXPECT_NE(script.error().message.find(c.quoted), std::string::npos) << script.error().message.substr(0, 300);
        EXPECT_LT(script.error().message.size(), 400u);
    }
}

// The latest time a timeline may name still plays at its own frame, not at one its number wrapped round to.
TEST(InputScriptTest, TheLatestStepIsQueuedForItsOwnFrame) {
    auto script = InputScript::Parse("35000000 tap 10 10\n", "late.txt");
    ASSERT_TRUE(script) << script.error().message;
    EXPECT_EQ(InputScript::FrameOf(script->steps()[0].time, 1.0 / 60.0), 2'100'000'000L);
    engine::ScriptedInput input;
    script->QueueFingers(input, engine::Vector2(1080, 1920), 1.0 / 60.0);
    EXPECT_EQ(input.pendingCount(), 2u);
    EXPECT_GE(input.framesUntilIdle(), 2'100'000'000);
}

// Only a regular file is a timeline: a folder used to give an empty one (a run with no steps), a FIFO nobody writes
// to used to hold the game before it started, and a device such as /dev/zero never ends.
TEST(InputScriptTest, LoadsOnlyARegularFile) {
    vexa::test::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const std::filesystem::path& path : {folder.path(), folder / "fifo", std::filesystem::path("/dev/zero")}) {
        // In a child, so that a load that blocks fails the test (its alarm ends it) instead of hanging the suite.
        EXPECT_EXIT(
            {
                ::alarm(30);
                auto script = InputScript::Load(path.string());
                const bool refused = !script && script.error().message.find("not a regular file") != std::string::npos;
                std::_Exit(refused ? 3 : 4);
            },
            ::testing::ExitedWithCode(3), "")
            << path;
    }
    std::ofstream(folder / "walk.txt") << "0.5 stick 0 1\n1 release\n";
    auto script = InputScript::Load((folder / "walk.txt").string());
    ASSERT_TRUE(script) << script.error().message;
    EXPECT_EQ(script->steps().size(), 2u);
    auto missing = InputScript::Load((folder / "none.txt").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("none.txt: cannot be read: No such file or directory"), std::string::npos)
        << missing.error().message;
}

// A held stick is a finger dragged from the screen centre to where the game's joystick reads that vector: a drag of
// half of a quarter of the screen width is full deflection.
class InputScriptFingersTest : public vexa::test::EngineFixture {};

TEST_F(InputScriptFingersTest, AStickIsAFingerDraggedFromTheCentre) {
    auto script = InputScript::Parse("0 stick 0 1\n0.5 stick 0.5 0\n1 release\n", "walk.txt");
    ASSERT_TRUE(script);
    auto& input = engine::Input::AddSource<engine::ScriptedInput>();
    const engine::Vector2 screen(1080, 1920);
    script->QueueFingers(input, screen, 1.0 / 60.0);

    int downs = 0, ups = 0;
    engine::Input::OnFingerDown.Add(this, [&](const engine::Finger&) { ++downs; });
    engine::Input::OnFingerUp.Add(this, [&](const engine::Finger&) { ++ups; });
    engine::Engine::Instance().TickFrames(2);
    ASSERT_EQ(engine::Input::fingerCount(), 1);
    const engine::Finger* finger = engine::Input::FindFinger(0);
    ASSERT_NE(finger, nullptr);
    const engine::Vector2 start = finger->startScreenPosition;
    const engine::Vector2 offset = finger->screenPosition - start;
    // The joystick's reading: 2 x offset / (a quarter of the width).
    EXPECT_NEAR(2.0f * offset.y / (screen.x * 0.25f), 1.0f, 1e-4f);
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);

    engine::Engine::Instance().TickFrames(30);
    const engine::Vector2 half = engine::Input::FindFinger(0)->screenPosition - start;
    EXPECT_NEAR(2.0f * half.x / (screen.x * 0.25f), 0.5f, 1e-4f);
    engine::Engine::Instance().TickFrames(40);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(engine::Input::fingerCount(), 0);
    engine::Input::OnFingerDown.Remove(this);
    engine::Input::OnFingerUp.Remove(this);
}

// The back key goes down on the frame a tap at the same time touches the screen, for that one frame only, once.
TEST_F(InputScriptFingersTest, BackIsOnePressOfTheBackKeyOnItsStepsFrame) {
    auto script = InputScript::Parse("0.5 tap 10 10\n0.5 back\n", "back.txt");
    ASSERT_TRUE(script) << script.error().message;
    ASSERT_EQ(script->steps().back().kind, InputScript::Kind::Back);
    script->QueueFingers(engine::Input::AddSource<engine::ScriptedInput>(), engine::Vector2(1080, 1920), 1.0 / 60.0);

    int touched = -1;
    std::vector<int> pressed;
    std::vector<int> held;
    for (int frame = 0; frame < 60; ++frame) {
        engine::Engine::Instance().TickFrames(1);
        if (touched < 0 && engine::Input::fingerCount() > 0) touched = frame;
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) pressed.push_back(frame);
        if (engine::Input::GetKey(engine::KeyCode::Escape)) held.push_back(frame);
    }
    ASSERT_GE(touched, 29);
    EXPECT_EQ(pressed, std::vector<int>{touched});
    EXPECT_EQ(held, std::vector<int>{touched});
}

}  // namespace
