// A full-screen screen, one active at a time: its entry and exit fades, default sounds, muffling while open and the
// report back to the interface manager when its hide is over. The game's screens derive from it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/ElementBehaviour.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/ICurrenciesSettingsProvider.h"

namespace vexa {

class Panel : public ElementBehaviour, public ICurrenciesSettingsProvider {
public:
    using HideCallback = std::function<void(Panel&)>;

    engine::Event<> ShowSoundEvent;
    engine::Event<> HideSoundEvent;

    std::shared_ptr<const ICurrenciesSettings> CurrencyDisplaySettings() const override {
        return GetCurrenciesSettings();
    }

    // Runs Init(); screens that override it call the base.
    void Awake() override;
    // Called by the manager each time the panel becomes active. Named apart from the one-time Init() so that a
    // screen overriding one does not hide the other.
    virtual void InitPanel(IAudioProvider* audioProvider, HideCallback hideCallback);
    virtual void Activate();
    virtual void Deactivate();
    // One-time set-up at creation, for screens to override.
    virtual void Init() {}
    virtual void Show(bool animate = true);
    virtual void Hide(bool animate = false);
    virtual void OnShown();
    virtual void OnHidden();
    virtual engine::Sequence CreateShowAnimation();
    virtual engine::Sequence CreateHideAnimation();
    // None: the currency bar's own default applies.
    virtual std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const { return nullptr; }

    engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    static void Reflect(engine::TypeBuilder<Panel>& t);

protected:
    bool _noBackButton = true;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _muffleSoundsWhileOpen = true;
    bool _playSounds = true;
    engine::Ref<IAudioProvider> _audioProvider;
    HideCallback _hideCallback;

private:
    void Sound(bool show);
};

}  // namespace vexa
