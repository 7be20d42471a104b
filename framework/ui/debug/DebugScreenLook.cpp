#include "framework/ui/debug/DebugScreenLook.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vexa {

void DebugScreenLook::Apply(engine::Component& screen, const engine::Color& color, std::function<void()> close) {
    if (auto* image = screen.GetComponent<engine::Image>()) image->SetColor(color);
    if (auto* button = screen.GetComponentInChildren<engine::Button>(true)) {
        button->RemoveAllListeners();
        button->onClick.Add(&screen, std::move(close));
    }
}

engine::Sequence DebugScreenLook::AtOnce(engine::Transform& screen) {
    engine::Tweens::Kill(&screen);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(&screen).SetUpdate(true);
    return s;
}

}  // namespace vexa
