// An on/off control: a tap flips it; in a group, turning one on turns the others off, and a group that does not
// allow all off keeps one on. Its graphic (a check mark) shows while it is on.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class TypeBuilder;

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new value, after the calls authored in content (which get 1 or 0 where they take a float).
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Toggle>& t);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    EventList onValueChangedCalls_;
};

}  // namespace engine
