// Press feedback that shrinks the button while pressed and grows it back.
#pragma once

#include "framework/ui/buttons/UIButtonAnim.h"

namespace vexa {

class UIButtonScaleAnim : public UIButtonAnim {
public:
    static void Reflect(engine::TypeBuilder<UIButtonScaleAnim>& t);

protected:
    engine::Tween CreateDownAnimation() override;
    engine::Tween CreateUpAnimation() override;

private:
    float _scaleFrom = 1.0f;
    float _scaleTo = 0.9f;
};

}  // namespace vexa
