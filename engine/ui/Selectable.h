// Base of the controls the pointer works: whether it is interactable (its own flag, and the canvas groups above
// it), the graphic it acts through, and the state a look would follow.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Camera;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    // The control's own flag.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // The own flag and every canvas group above agreeing.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = Ref<Graphic>(g); }

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Selectable>& t);

protected:
    // The camera pointer positions go through on this control's canvas (null for overlays).
    Camera* EventCamera() const;

private:
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
