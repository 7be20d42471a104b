// An animation a button plays on request (an attention swing, ...).
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace vexa {

class UIButtonAnimation : public engine::Component {
public:
    virtual void Play() = 0;
    static void Reflect(engine::TypeBuilder<UIButtonAnimation>& t);
};

}  // namespace vexa
