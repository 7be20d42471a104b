// Press feedback that sinks the button by a share of its height and lifts it back.
#pragma once

#include "framework/ui/buttons/UIButtonAnim.h"

namespace vexa {

class UIButtonMoveAnim : public UIButtonAnim {
public:
    void Awake() override;
    static void Reflect(engine::TypeBuilder<UIButtonMoveAnim>& t);

protected:
    engine::Tween CreateDownAnimation() override;
    engine::Tween CreateUpAnimation() override;

private:
    engine::Tween MoveTo(const engine::Vector2& position, float seconds);

    float _movePercent = 0.08f;
    engine::Vector3 _originalPos{0.0f};
};

}  // namespace vexa
