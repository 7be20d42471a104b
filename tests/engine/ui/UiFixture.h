// An engine with an overlay canvas on a 1080 x 1920 screen at scale 1 (canvas units are pixels, y up from the
// bottom), an event system, and helpers that place boxes by screen rect and feed pointers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test::ui {

// Writes "kind:object" for every pointer event its object gets.
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    std::shared_ptr<std::vector<std::string>> log;
    std::vector<engine::Vector2> dragDeltas;

    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }

private:
    void Note(const char* kind);
};

class UiFixture : public EngineFixture {
protected:
    void SetUp() override;

    // A root overlay canvas covering the screen.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // A rect w by h at (x, y) from its parent's bottom-left corner: screen pixels under a root canvas.
    static engine::RectTransform* Box(const std::string& name, engine::Transform& parent, float x, float y, float w,
                                      float h);
    // The same with an Image, which the pointer hits.
    static engine::Image* ImageBox(const std::string& name, engine::Transform& parent, float x, float y, float w,
                                   float h);
    PointerRecorder* Record(engine::SceneObject& object);

    void Down(float x, float y, int pointer = 0) { Feed(x, y, engine::PointerPhase::Down, pointer); }
    void Move(float x, float y, int pointer = 0) { Feed(x, y, engine::PointerPhase::Move, pointer); }
    void Up(float x, float y, int pointer = 0) { Feed(x, y, engine::PointerPhase::Up, pointer); }
    void Tap(float x, float y, int pointer = 0) {
        Down(x, y, pointer);
        Up(x, y, pointer);
    }
    // The name of the object on top at a screen point, or "" over no interface.
    static std::string TopAt(float x, float y);

    engine::EventSystem* events_ = nullptr;
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();

private:
    void Feed(float x, float y, engine::PointerPhase phase, int pointer);
};

}  // namespace vexa::test::ui
