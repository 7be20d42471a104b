// Shows a texture region given by a uv rect (scrolling backgrounds move the rect).
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class TypeBuilder;

class RawImage : public Graphic {
public:
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& r) { uvRect_ = r; }

    static void Reflect(TypeBuilder<RawImage>& t);

private:
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
