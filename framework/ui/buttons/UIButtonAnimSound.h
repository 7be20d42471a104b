// Marks a pressable button whose click sounds play only while the pointer is over it; the sounds come from the
// interface manager's audio provider.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace vexa {

class UIButtonAnimSound : public engine::Component {
public:
    void PlayClickDown();
    void PlayClickUp();
    static void Reflect(engine::TypeBuilder<UIButtonAnimSound>& t);
};

}  // namespace vexa
