// One entry of an authored tween sequence: what it plays and whether it follows what came before or joins the entry
// before it.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"

namespace vexa {

enum class ElementAppendType { Append = 0, Join = 1 };

class TweenElement {
public:
    virtual ~TweenElement() = default;
    virtual engine::Tween GetTween() const = 0;

    ElementAppendType AppendType() const { return appendType; }

    static void Reflect(engine::TypeBuilder<TweenElement>& t);

    float duration = 0.0f;  // seconds
    ElementAppendType appendType = ElementAppendType::Append;
};

}  // namespace vexa
