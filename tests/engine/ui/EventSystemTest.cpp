/*
 * Drives pointers over a small tree of images and checks which events arrive, on which objects and
 * in what order. Recorders append entries such as "down:Item" to a shared log, which the tests
 * compare as a whole, so a missing, extra or misplaced event fails them. Most tests move pointers
 * directly through the fixture. The last one feeds scripted fingers through the input system
 * instead, so that input, event system and button work together over several frames.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::EventSystem;
using engine::Vector2;
using Log = std::vector<std::string>;

class EventSystemTest : public vexa::test::ui::UiFixture {
protected:
    // The item is placed relative to the panel and so covers 200 to 300 on both axes: 250, 250
    // hits the item, 150, 150 only the panel, and 750, 150 the separate image.
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        panel_ = ImageBox("Panel", canvas_->transform(), 100, 100, 500, 500);
        item_ = ImageBox("Item", panel_->transform(), 100, 100, 100, 100);
        other_ = ImageBox("Other", canvas_->transform(), 700, 100, 100, 100);
    }
    engine::Canvas* canvas_ = nullptr;
    engine::Image *panel_ = nullptr, *item_ = nullptr, *other_ = nullptr;
};

TEST_F(EventSystemTest, ATouchEntersWhatItPressesAndLeavesOnRelease) {
    Record(panel_->sceneObject());
    Record(item_->sceneObject());
    Tap(250, 250);
    // Enter and exit both run from the child up to its parent, while down, up and click go to the
    // item alone. The exits come with the release because a lifted finger is no longer over
    // anything, and its pointer data is gone afterwards.
    EXPECT_EQ(*log_,
              (Log{"enter:Item", "enter:Panel", "down:Item", "up:Item", "click:Item", "exit:Item", "exit:Panel"}));
    EXPECT_EQ(events_->GetPointerData(0), nullptr);
}

TEST_F(EventSystemTest, AMouseHoversAndMovesBetweenNestedObjectsThroughTheirCommonParent) {
    Record(panel_->sceneObject());
    Record(item_->sceneObject());
    Record(other_->sceneObject());
    const int mouse = EventSystem::kMousePointerId;
    Move(150, 150, mouse);
    Move(250, 250, mouse);
    Move(150, 150, mouse);
    Move(750, 150, mouse);
    Move(1000, 1500, mouse);
    // Moving from the panel onto the item logs no exit for the panel, since the pointer is still
    // inside it through its child. Only the jump to the other image, which shares just the canvas
    // with them, leaves the panel.
    EXPECT_EQ(*log_, (Log{"enter:Panel", "enter:Item", "exit:Item", "exit:Panel", "enter:Other", "exit:Other"}));
    Move(250, 250, mouse);
    EXPECT_TRUE(events_->IsPointerOverGameObject(mouse));
    EXPECT_TRUE(events_->IsPointerOverGameObject());
    Move(1000, 1500, mouse);
    EXPECT_FALSE(events_->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndEndsOnRelease) {
    auto* recorder = Record(item_->sceneObject());
    Down(250, 250);
    Move(255, 250);  // within 10 pixels of the press
    // 15 pixels from the press, so the drag begins and its first drag event follows in the same
    // move.
    Move(265, 250);
    Move(265, 280);
    Up(265, 280);
    // The drag stayed on what was pressed, so the release still clicks it.
    EXPECT_EQ(*log_, (Log{"enter:Item", "down:Item", "begin:Item", "drag:Item", "drag:Item", "up:Item", "click:Item",
                          "end:Item", "exit:Item"}));
    // Deltas are measured from the previous position, not from the press: 265 - 255 = 10 although
    // the pointer is 15 away from where it went down.
    EXPECT_EQ(recorder->dragDeltas, (std::vector<Vector2>{Vector2(10, 0), Vector2(0, 30)}));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheClickOfWhatWasPressed) {
    // A button in a scrolling list: dragging the list must not press the button.
    auto* scroll = panel_->sceneObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = Box("Content", panel_->transform(), 0, -500, 500, 1000);
    scroll->SetContent(content);
    item_->transform().SetParent(content, false);
    // The content starts 500 below the panel's origin, so 600 inside it puts the button back at
    // 100 in the panel, and 250, 250 still hits it.
    engine::RectTransform::Of(item_->transform())->SetAnchoredPosition(Vector2(100, 600));
    auto* button = item_->sceneObject().AddComponent<engine::Button>();
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });

    Down(250, 250);
    // Exactly 10 pixels from the press is enough. The button has no drag handler, so the scroll
    // rect above it takes the drag and the button's press is dropped at once, before the release.
    Move(250, 260);  // the drag begins
    EXPECT_FALSE(button->isPointerDown());
    Move(250, 310);
    Up(250, 310);
    EXPECT_EQ(clicks, 0);
    // The content moved by 310 - 260 = 50, from -500 to -450; the 10 pixels spent on reaching the
    // threshold do not scroll it.
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, -450));
    // The button moved up with the content and now covers 250 to 350 vertically, so the tap lands
    // in its middle. It clicks, so the cancelled press left nothing behind.
    Tap(250, 300);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ThePointerIsOverTheInterfaceOnlyWhereSomethingTakesIt) {
    EXPECT_TRUE(EventSystem::IsPointerOverInterface(Vector2(150, 150)));
    EXPECT_FALSE(EventSystem::IsPointerOverInterface(Vector2(900, 900)));
    panel_->sceneObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::IsPointerOverInterface(Vector2(150, 150)));

    // The group sits on the panel only, so the separate image still takes this finger. Pointers
    // are told apart by id: 4 was never pressed and is over nothing.
    Down(750, 150, 3);
    EXPECT_TRUE(events_->IsPointerOverGameObject(3));
    EXPECT_FALSE(events_->IsPointerOverGameObject(4));
    Up(750, 150, 3);
    EXPECT_FALSE(events_->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    struct Thrower : engine::Component, engine::IPointerDownHandler {
        void OnPointerDown(engine::PointerEventData&) override { throw std::runtime_error("broken handler"); }
    };
    // Added before the recorder on the same object, so the recorder's entry shows that the
    // exception did not end the delivery.
    item_->sceneObject().AddComponent<Thrower>();
    Record(item_->sceneObject());
    Tap(250, 250);
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
    // Entry 0 is the enter event; the press must come right after it.
    EXPECT_EQ(log_->at(1), "down:Item");
}

TEST_F(EventSystemTest, ADestroyedTargetGetsNoMoreEvents) {
    Record(item_->sceneObject());
    Down(250, 250);
    engine::Object::Destroy(&item_->sceneObject());
    // Destruction takes effect in the tick, while the finger is still down. The later move and
    // release must then find no target: no up, click or exit is logged.
    Tick();
    Move(260, 250);
    Up(260, 250);
    EXPECT_EQ(*log_, (Log{"enter:Item", "down:Item"}));
}

}  // namespace

namespace {

class EventSystemInputTest : public vexa::test::ui::UiFixture {};

TEST_F(EventSystemInputTest, FingersFromInputPressTheInterfaceAndKnowTheyStartedOverIt) {
    engine::Canvas* canvas = MakeCanvas();
    auto* button =
        ImageBox("Button", canvas->transform(), 100, 100, 100, 100)->sceneObject().AddComponent<engine::Button>();
    engine::Image* handle = ImageBox("Handle", canvas->transform(), 500, 500, 100, 100);
    auto* recorder = Record(handle->sceneObject());
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });
    std::vector<bool> startedOver;
    // Subscribed before any scripted finger goes down, and it notes the flag at that moment: the
    // flag has to be settled by the time this event is raised.
    auto downs = engine::Input::OnFingerDown.Subscribe(
        [&](const engine::Finger& f) { startedOver.push_back(f.startedOverInterface); });
    auto& script = engine::Input::AddSource<engine::ScriptedInput>();

    // The three gestures press the button, drag the handle and touch an empty spot, which gives
    // the expected flags true, true, false in that order.
    script.FingerUp(script.FingerDown(Vector2(150, 150)), 1);
    script.Drag({Vector2(550, 550), Vector2(580, 550), Vector2(580, 600)}, 3);
    script.FingerUp(script.FingerDown(Vector2(900, 1500), 8), 1);
    // The script plays out over frames, so nothing has happened until these run.
    Frames(script.framesUntilIdle() + 1);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(startedOver, (std::vector<bool>{true, true, false}));
    // The differences between the scripted points: 580 - 550 = 30 across, then 600 - 550 = 50 up.
    EXPECT_EQ(recorder->dragDeltas, (std::vector<Vector2>{Vector2(30, 0), Vector2(0, 50)}));
    EXPECT_FALSE(events_->IsPointerOverGameObject());
}

}  // namespace
