/*
 * Scrolls a raw image by moving its UV rectangle. Start fixes the rectangle's size from the
 * screen, and Update derives its offset from the clock.
 */
#include "game/ui/hud/UIInfiniteScroll.h"

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIInfiniteScroll::Start() {
    // Scaling by pixels keeps the tile size the same on different screens: at 0.01, a 1920 by 1080
    // screen gets 19.2 by 10.8 repeats.
    _uvSizes = _sizeOffset * engine::Vector2(static_cast<float>(engine::Screen::width()),
                                             static_cast<float>(engine::Screen::height()));
}

void UIInfiniteScroll::Update() {
    engine::RawImage* image = rawImage.Get();
    if (image == nullptr) return;
    const auto t = static_cast<float>(_useUnscaledTime ? engine::Time::unscaledTime() : engine::Time::time());
    // The offset comes from absolute time, not from a running sum, so it doesn't depend on the
    // frame rate: speed 0.1 gives 3.0 at 30 seconds.
    image->SetUVRect(engine::Rect{t * scrollSpeedX, t * scrollSpeedY, _uvSizes.x, _uvSizes.y});
}

void UIInfiniteScroll::Reflect(engine::TypeBuilder<UIInfiniteScroll>& t) {
    t.Field("rawImage", &UIInfiniteScroll::rawImage)
        .Field("scrollSpeedX", &UIInfiniteScroll::scrollSpeedX)
        .Field("scrollSpeedY", &UIInfiniteScroll::scrollSpeedY)
        .Field("_sizeOffset", &UIInfiniteScroll::_sizeOffset)
        .Field("_useUnscaledTime", &UIInfiniteScroll::_useUnscaledTime);
}

namespace {
const engine::TypeRegistrar<UIInfiniteScroll> registrar("UIInfiniteScroll");
}

}  // namespace vexa
