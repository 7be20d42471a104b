// A modal dialog over the active panel, shown from the interface manager's queue: its fades and scaling, default
// sounds, muffling while open and the report back when its hide is over. The game's dialogs derive from it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ElementBehaviour.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/ICurrenciesSettingsProvider.h"

namespace vexa {

class Popup : public ElementBehaviour, public ICurrenciesSettingsProvider {
public:
    using HiddenCallback = std::function<void(Popup&)>;

    // Where the currency bar draws while a pop-up is on top: behind the dialog.
    static constexpr int kCurrencySorting = -500;

    engine::Event<> ShowSoundEvent;
    engine::Event<> HideSoundEvent;

    ~Popup() override = 0;

    std::shared_ptr<const ICurrenciesSettings> CurrencyDisplaySettings() const override {
        return GetCurrenciesSettings();
    }

    // Not interactable until shown; keeps the background's authored alpha. Screens that override it call the base.
    void Awake() override;
    virtual void Activate();
    virtual void Deactivate();
    virtual void Show(bool animate = true);
    virtual void Hide(bool animate = false);
    virtual void OnShown();
    virtual void OnHidden();
    virtual engine::Sequence CreateShowAnimation();
    virtual engine::Sequence CreateHideAnimation();
    // The game's default bar settings drawn at kCurrencySorting.
    virtual std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const;

    // Handed over by the manager whenever it makes a new queue entry for the pop-up.
    void Init(IAudioProvider* audioProvider, HiddenCallback hideCallback);

    // Between a Hide with animation and the end of that animation.
    bool IsHiding() const { return _hideAnimation.IsActive(); }

    engine::Image* Background() const { return _backgroundImg.Get(); }
    engine::RectTransform* PopupRect() const { return _popupRect.Get(); }
    engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    static void Reflect(engine::TypeBuilder<Popup>& t);

protected:
    engine::Ref<engine::Image> _backgroundImg;
    engine::Ref<engine::RectTransform> _popupRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _noBackButton = true;
    bool _muffleSoundsWhileOpen = true;
    bool _playSounds = true;
    float _originalBgAlpha = 1.0f;
    engine::Ref<IAudioProvider> _audioProvider;
    HiddenCallback _popupHiddenCallback;

private:
    void Sound(bool show);

    engine::Sequence _hideAnimation;
};

}  // namespace vexa
