// `UIJoystick`: the floating joystick drawn under the player's thumb. It follows the player's touch input: shown
// where the drag started, its handle at the drag's deflection, hidden when the finger lifts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Finger.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vexa {

class UIJoystick : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowJoystick(const engine::Finger& finger);
    void UpdateJoystick(engine::Vector2 input);
    void HideJoystick();

    static void Reflect(engine::TypeBuilder<UIJoystick>& t);

private:
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::RectTransform> _joystickBg;
    engine::Ref<engine::RectTransform> _joystickHandle;
    engine::RectTransform* _root = nullptr;
};

}  // namespace vexa
