// Switches an interface image between sprites (button states, icon sets, the frames of a flip-book).
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/anim/SwapperGeneric.h"

namespace vexa {

class ImageSwapper : public SwapperGeneric<engine::Ref<engine::Sprite>> {
public:
    engine::Image* image() const { return _image.Get(); }

    static void Reflect(engine::TypeBuilder<ImageSwapper>& t);

protected:
    void HandleSwap(const engine::Ref<engine::Sprite>& value) override;

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace vexa
