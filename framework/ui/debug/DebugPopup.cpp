#include "framework/ui/debug/DebugPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexa {

void DebugPopup::Awake() {
    // The test bed adds the class at run time, so nothing authored its group fader.
    if (_canvasGroup.Get() == nullptr)
        _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    if (engine::Image* image = GetComponent<engine::Image>()) image->SetColor(BgColor());
    if (engine::Button* button = GetComponentInChildren<engine::Button>(true)) {
        button->RemoveAllListeners();
        const engine::Ref<DebugPopup> self(this);
        button->onClick.Add(this, [self] {
            if (DebugPopup* popup = self.Get()) popup->Hide(false);
        });
    }
    if (engine::Text* label = GetComponentInChildren<engine::Text>(true)) label->SetText(Title());
    Popup::Awake();
}

// Test screens appear at once.
engine::Sequence DebugPopup::CreateShowAnimation() {
    engine::Tweens::Kill(&transform());
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(&transform()).SetUpdate(true);
    return s;
}

std::string DebugPopup::Title() const {
    std::string name = engine::TypeRegistry::DisplayName(typeid(*this));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

void DebugPopup::Reflect(engine::TypeBuilder<DebugPopup>& t) {
    t.Base<Popup>();
}

namespace {
const engine::TypeRegistrar<DebugPopup> registrar("DebugPopup");
}

}  // namespace vexa
