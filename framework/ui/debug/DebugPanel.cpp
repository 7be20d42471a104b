#include "framework/ui/debug/DebugPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vexa {

void DebugPanel::Awake() {
    // The test bed adds the class at run time, so nothing authored its group fader.
    if (_canvasGroup.Get() == nullptr)
        _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    if (engine::Image* image = GetComponent<engine::Image>()) image->SetColor(BgColor());
    if (engine::Button* button = GetComponentInChildren<engine::Button>(true)) {
        button->RemoveAllListeners();
        const engine::Ref<DebugPanel> self(this);
        button->onClick.Add(this, [self] {
            if (DebugPanel* panel = self.Get()) panel->Hide(false);
        });
    }
    Panel::Awake();
}

// Test screens appear at once.
engine::Sequence DebugPanel::CreateShowAnimation() {
    engine::Tweens::Kill(&transform());
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(&transform()).SetUpdate(true);
    return s;
}

void DebugPanel::Reflect(engine::TypeBuilder<DebugPanel>& t) {
    t.Base<Panel>();
}

namespace {
const engine::TypeRegistrar<DebugPanel> registrar("DebugPanel");
}

}  // namespace vexa
