#include "framework/ui/debug/DebugPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/ui/debug/DebugScreenLook.h"

namespace vexa {

void DebugPopup::Awake() {
    // The test bed adds the class at run time, so nothing authored its group fader.
    if (_canvasGroup.Get() == nullptr)
        _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    const engine::Ref<DebugPopup> self(this);
    DebugScreenLook::Apply(*this, BgColor(), [self] {
        if (DebugPopup* screen = self.Get()) screen->Hide(false);
    });
    if (engine::Text* label = GetComponentInChildren<engine::Text>(true)) label->SetText(Title());
    Popup::Awake();
}

engine::Sequence DebugPopup::CreateShowAnimation() {
    return DebugScreenLook::AtOnce(transform());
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
