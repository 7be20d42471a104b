// A small bubble that follows a world point over the interface (a hint, a requirement), registered with the
// interface manager while shown so that it can be hidden with the others. The game's bubbles derive from it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ElementBehaviour.h"

namespace vexa {

class BaseCameraManager;
class UIManager;

class Popover : public ElementBehaviour {
public:
    engine::Event<> ShowSoundEvent;
    engine::Event<> HideSoundEvent;

    // Takes the group fader of its own object. Screens that override it call the base.
    void Awake() override;
    // The follow step: after every per-frame update, so the bubble tracks its point as the camera moves.
    void LateUpdate() override;

    virtual void Show(const engine::Vector3& position);
    virtual void Hide();
    virtual void ShowAnimation();
    virtual void HideAnimation();

    void Sound(bool show);
    void SetPivot(float pivotX);
    // The followed world point in interface space, a little above it.
    engine::Vector3 ConvertPos() const;
    void SetInitialPosition(const engine::Vector3& position);

    static void Reflect(engine::TypeBuilder<Popover>& t);

protected:
    engine::Ref<engine::CanvasGroup> _group;
    bool _playSounds = true;
    engine::Ref<engine::RectTransform> _arrow;
    bool _adjustPivotByScreenPos = false;
    engine::Vector3 _worldPos{0.0f};

private:
    // Null outside a running game scene (no service provider): the bubble then stays where it was put.
    static UIManager* Manager();
    static BaseCameraManager* CameraManager();
};

}  // namespace vexa
