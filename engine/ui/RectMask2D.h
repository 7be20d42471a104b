// Clips its subtree to its rect: the pointer hits nothing below it outside the rect (scroll view viewports).
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class RectMask2D : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<RectMask2D>& t);
};

}  // namespace engine
