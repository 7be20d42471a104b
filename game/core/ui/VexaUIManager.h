// The game's interface manager: the framework's manager plus the game's overlay parts — the floating interface
// texts, a full-screen touch blocker, a full-screen fader, the off-screen pointers and (once built) the currency bar.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/UIManager.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/ui/UIOffscreenPointersManager.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class VexaUIManager : public UIManager {
public:
    static constexpr float kFadeDuration = 0.4f;

    // Null when the interface has none.
    UIOffscreenPointersManager* OffscreenPointers() const { return _offscreenPointers.Get(); }
    FloatingUITextManager* FloatingUIText() const { return _floatingUiText.Get(); }
    // The currency bar (UICurrencies) once it exists; null until then.
    ICurrenciesHandler* Currencies() const { return _currencies.Get(); }

    // Blocks every touch on the interface while shown (camera reveals that must not be interrupted).
    void ToggleBlocker(bool value);
    // Fades the fader in over the screen (true) or out again (false) over 0.4 s of unscaled time, starting at once
    // from the opposite end; a running fade is dropped and never completes. The fader's object is deactivated once
    // it has faded out. Returned so that the caller can wait for it; inactive without a fader.
    engine::Tween ToggleFade(bool value);

    static void Reflect(engine::TypeBuilder<VexaUIManager>& t);

private:
    engine::Ref<UIOffscreenPointersManager> _offscreenPointers;
    engine::Ref<FloatingUITextManager> _floatingUiText;
    engine::Ref<ICurrenciesHandler> _currencies;
    engine::Ref<engine::Graphic> _blocker;
    engine::Ref<engine::CanvasGroup> _fader;
};

}  // namespace vexa
