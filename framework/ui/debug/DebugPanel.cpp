#include "framework/ui/debug/DebugPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/debug/DebugScreenLook.h"

namespace vexa {

void DebugPanel::Awake() {
    // The test bed adds the class at run time, so nothing authored its group fader.
    if (_canvasGroup.Get() == nullptr)
        _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    const engine::Ref<DebugPanel> self(this);
    DebugScreenLook::Apply(*this, BgColor(), [self] {
        if (DebugPanel* screen = self.Get()) screen->Hide(false);
    });
    Panel::Awake();
}

engine::Sequence DebugPanel::CreateShowAnimation() {
    return DebugScreenLook::AtOnce(transform());
}

void DebugPanel::Reflect(engine::TypeBuilder<DebugPanel>& t) {
    t.Base<Panel>();
}

namespace {
const engine::TypeRegistrar<DebugPanel> registrar("DebugPanel");
}

}  // namespace vexa
