// A button: a click (a tap on it, or Click() from code) runs the calls authored in content, then the listeners
// added in code. Listeners removed with RemoveAllListeners are only the ones added in code.
#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class TypeBuilder;

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // As a tap would: nothing when the button is inactive, disabled or not interactable. True when it clicked.
    bool Click();
    void RemoveAllListeners() { onClick.Clear(); }
    const EventList& onClickCalls() const { return onClickCalls_; }

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Button>& t);

private:
    EventList onClickCalls_;
};

}  // namespace engine
