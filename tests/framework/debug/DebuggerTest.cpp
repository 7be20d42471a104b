// The developer tools stay out of play: the debugger removes its object when it first becomes active and ignores
// its keys, its record is absent, the menu pauses the game while open, and the screenshot helpers name their files.
#include "framework/debug/Debugger.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/debug/DebugUI.h"
#include "framework/debug/Screenshot.h"
#include "framework/debug/ScreenshotCapture.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts what the base calls, and can be told to accept keys, as a developer build would.
class CountingDebugger : public vexa::Debugger {
public:
    bool accept = false;
    int restarts = 0;
    int menus = 0;
    bool AcceptKeyPresses() const override { return accept; }
    void CreateDebugUI() override { ++menus; }
    void Restart() override { ++restarts; }
};

class DebuggerTest : public vexa::test::EngineFixture {};

TEST_F(DebuggerTest, TheDebuggerRemovesItsObjectAsSoonAsItIsActive) {
    engine::SceneObject* object = engine::SceneObject::Create("Debugger");
    engine::Ref<engine::SceneObject> ref(object);
    object->AddComponent<CountingDebugger>();
    Tick();
    EXPECT_TRUE(ref.IsNull());
}

TEST_F(DebuggerTest, KeysAreIgnoredWhileTheDebuggerDoesNotAcceptThem) {
    engine::SceneObject* object = engine::SceneObject::Create("Debugger", nullptr, false);
    auto* debugger = object->AddComponent<CountingDebugger>();
    EXPECT_FALSE(debugger->HandleKeyPresses());
    debugger->accept = true;
    EXPECT_TRUE(debugger->HandleKeyPresses());
    EXPECT_EQ(debugger->restarts, 0) << "no key was down";
}

TEST_F(DebuggerTest, TheDevelopersRecordIsAbsentAndItsLoadIsTriedOnce) {
    EXPECT_EQ(vexa::Debugger::DebugData(), nullptr);
    EXPECT_EQ(vexa::Debugger::DebugData(), nullptr);
}

TEST_F(DebuggerTest, OpeningTheMenuBuildsItOnceAndShowsItEveryTime) {
    engine::SceneObject* object = engine::SceneObject::Create("Debugger", nullptr, false);
    auto* debugger = object->AddComponent<CountingDebugger>();
    debugger->OpenUI();
    debugger->OpenUI();
    EXPECT_EQ(debugger->menus, 1);
}

TEST_F(DebuggerTest, TheMenuPausesTheGameWhileItIsOpen) {
    engine::SceneObject* menu = engine::SceneObject::Create("Menu", nullptr, false);
    menu->AddComponent<vexa::DebugUI>();
    menu->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    menu->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DebuggerTest, ScreenshotsAreNamedByTheScreensSizeAndTheLocalTime) {
    struct Case {
        int width, height;
        const char* code;
    };
    const Case cases[] = {{2048, 2732, "1"}, {1242, 2688, "2"}, {1242, 2208, "3"}, {1080, 1920, ""}, {2732, 2048, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(vexa::Screenshot::CodeFor(c.width, c.height), c.code) << c.width << "x" << c.height;
    std::tm at{};
    at.tm_year = 2026 - 1900;
    at.tm_mon = 11;
    at.tm_mday = 29;
    at.tm_hour = 7;
    at.tm_min = 5;
    at.tm_sec = 9;
    EXPECT_EQ(vexa::ScreenshotCapture::FileNameAt(at), "Screenshot_12-29-2026_07-05-09.png");
}

}  // namespace
