// A pause of its duration in an authored tween sequence.
#pragma once

#include "game/core/tweens/TweenElement.h"

namespace vexa {

class AppendInterval : public TweenElement {
public:
    engine::Tween GetTween() const override;
    static void Reflect(engine::TypeBuilder<AppendInterval>& t);
};

}  // namespace vexa
