/*
 * Keeps the settings toggles and the stored record in step. Setup hands in the record and
 * RefreshStates copies it to the toggles without raising their events; a toggle the player then
 * changes runs its handler, subscribed in OnEnable, which writes the record and passes the change
 * on to the mixer or the haptics. Graphics quality bypasses the record and goes through
 * GameQuality. Construct brings the cloud-save and support services and may run before or after
 * the panel is enabled; _cloudConstructed tells both paths whether the cloud block can be updated.
 */
#include "game/ui/panels/UISettingsPanel.h"

#include <utility>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "backend/cloudsave/CloudSaveInitializer.h"
#include "backend/settings/UISettingsCloudModule.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IPublisher.h"
#include "framework/device/GameQuality.h"
#include "framework/device/HapticFeedback.h"
#include "framework/save/Save.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/ui/SupportEvents.h"
#include "game/ui/panels/UISupportButton.h"
#include "publishing/KorvelManager.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UISettingsPanel> registrar("UISettingsPanel");

// Looked up on each change and not kept. Callers test it for null, and the setting is stored even
// when there is no mixer.
IAudioMixerControl* Mixer() {
    return Audio::CurrentMixerControl();
}

}  // namespace

void UISettingsPanel::Construct(std::function<bool()> isCloudSaveEnabled, CloudSaveInitializer* initializer, Save& save,
                                IGameRebootService& rebootService) {
    UISettingsCloudModule* cloud = _cloudModule.Get();
    // Cleared first, so a call that lacks the initializer, its service or the module leaves the
    // cloud block marked as not ready, whatever an earlier call did.
    _cloudConstructed = false;
    if (initializer != nullptr && initializer->cloudSaveService() != nullptr && cloud != nullptr) {
        cloud->Construct(std::move(isCloudSaveEnabled), *initializer, save, rebootService);
        _cloudConstructed = true;
    }
    // The support button is set up even without cloud save; a null session service only leaves the
    // user id in its form empty.
    if (UISupportButton* support = _supportButton.Get()) {
        support->Construct(KorvelManager::deviceId(), KorvelManager::appVersion(), KorvelManager::device(),
                           KorvelManager::deviceOS(), initializer != nullptr ? initializer->sessionService() : nullptr);
    }
    // Shown before the game scene had its services: the block can only now tell what to show.
    if (isActiveAndEnabled() && _cloudConstructed) cloud->UpdateCloudModule();
}

// The record is kept before RefreshStates reads it. Without a publisher the label shows just "v".
void UISettingsPanel::Setup(SettingsSave* save) {
    _save = save;
    RefreshStates();
    const IPublisher* publisher = CoreServices::Publisher();
    if (engine::Text* label = _versionLabel.Get())
        label->SetText("v" + (publisher != nullptr ? publisher->AppVersion() : std::string()));
}

// Toggles are set without notifying: a notifying write would run OnMusic and its siblings, which
// would write the value back and mark the record as changed though the player touched nothing.
// With no record the music, sound and haptics toggles keep what they show.
void UISettingsPanel::RefreshStates() {
    if (const SettingsSave* save = _save.Get()) {
        if (engine::Toggle* music = _musicToggle.Get()) music->SetIsOnWithoutNotify(save->Music());
        if (engine::Toggle* sounds = _soundsToggle.Get()) sounds->SetIsOnWithoutNotify(save->Sounds());
        if (engine::Toggle* haptics = _hapticsToggle.Get()) haptics->SetIsOnWithoutNotify(save->Haptics());
    }
    // Quality does not come from the settings record, so it is refreshed even when there is none.
    if (engine::Toggle* quality = _qualityToggle.Get()) quality->SetIsOnWithoutNotify(GameQuality::IsHighQuality());
    if (engine::SceneObject* consent = _gdprConsent.Get()) consent->SetActive(true);
    HapticFeedback::RefreshHapticSettings();
}

// With no record the change is dropped whole: nothing is stored and the mixer keeps its volume.
// The switch maps to a volume of 1 or 0, with no level between.
void UISettingsPanel::OnMusic(bool on) {
    SettingsSave* save = _save.Get();
    if (save == nullptr) return;
    save->SetMusic(on);
    // Marked, so the next flush of the store writes it however the game ends after it.
    Save::MarkChanged<SettingsSave>();
    if (IAudioMixerControl* mixer = Mixer()) mixer->SetMusicVolume(on ? 1.0f : 0.0f);
}

void UISettingsPanel::OnSound(bool on) {
    SettingsSave* save = _save.Get();
    if (save == nullptr) return;
    save->SetSounds(on);
    Save::MarkChanged<SettingsSave>();
    if (IAudioMixerControl* mixer = Mixer()) mixer->SetSoundVolume(on ? 1.0f : 0.0f);
}

void UISettingsPanel::OnHaptics(bool on) {
    SettingsSave* save = _save.Get();
    if (save == nullptr) return;
    save->SetHaptics(on);
    Save::MarkChanged<SettingsSave>();
    // The refresh is given no value, so the record is updated before it runs.
    HapticFeedback::RefreshHapticSettings();
}

// Needs no record: the choice goes to GameQuality as 1 or 0, and RefreshStates asks GameQuality
// for it again.
void UISettingsPanel::OnSetHighQuality(bool on) {
    GameQuality::SetSuggestedQuality(on ? 1 : 0);
}

void UISettingsPanel::OnWithdrawConsent() {
    IPublisher* publisher = CoreServices::Publisher();
    if (publisher == nullptr) return;
    auto withdrawn = publisher->WithdrawConsent();
    if (!withdrawn) engine::Log::Warning("Settings: the consent could not be withdrawn: " + withdrawn.error().message);
}

void UISettingsPanel::OnCopyToken() {
    SupportEvents::CopyToken();
}

void UISettingsPanel::OnDiscord() {
    SupportEvents::ShowDiscordPage();
}

void UISettingsPanel::OnInstagram() {
    SupportEvents::ShowInstagramPage();
}

void UISettingsPanel::OnFacebook() {
    SupportEvents::ShowFacebookPage();
}

void UISettingsPanel::OnClose() {
    Hide(true);
}

std::shared_ptr<const ICurrenciesSettings> UISettingsPanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(-500);
}

// The handlers capture this, so their subscriptions live in members and are dropped in OnDisable.
// The cloud update at the end covers a Construct that ran while the panel was disabled; Construct
// itself covers the opposite order.
void UISettingsPanel::OnEnable() {
    if (engine::Toggle* music = _musicToggle.Get())
        _musicChanged = music->onValueChanged.Subscribe([this](bool on) { OnMusic(on); });
    if (engine::Toggle* sounds = _soundsToggle.Get())
        _soundsChanged = sounds->onValueChanged.Subscribe([this](bool on) { OnSound(on); });
    if (engine::Toggle* haptics = _hapticsToggle.Get())
        _hapticsChanged = haptics->onValueChanged.Subscribe([this](bool on) { OnHaptics(on); });
    if (engine::Toggle* quality = _qualityToggle.Get())
        _qualityChanged = quality->onValueChanged.Subscribe([this](bool on) { OnSetHighQuality(on); });
    if (_cloudConstructed) {
        if (UISettingsCloudModule* cloud = _cloudModule.Get()) cloud->UpdateCloudModule();
    }
}

// Assigning empty subscriptions lets go of those made in OnEnable, so a toggle changed while the
// panel is disabled does not reach these handlers.
void UISettingsPanel::OnDisable() {
    _musicChanged = {};
    _soundsChanged = {};
    _hapticsChanged = {};
    _qualityChanged = {};
}

// The toggle handlers are left out of the methods because OnEnable subscribes them in code;
// binding them by name as well would run them twice for one change.
void UISettingsPanel::Reflect(engine::TypeBuilder<UISettingsPanel>& t) {
    t.Base<Panel>()
        .Field("_cloudModule", &UISettingsPanel::_cloudModule)
        .Field("_supportButton", &UISettingsPanel::_supportButton)
        .Field("_musicToggle", &UISettingsPanel::_musicToggle)
        .Field("_soundsToggle", &UISettingsPanel::_soundsToggle)
        .Field("_hapticsToggle", &UISettingsPanel::_hapticsToggle)
        .Field("_qualityToggle", &UISettingsPanel::_qualityToggle)
        .Field("_gdprConsent", &UISettingsPanel::_gdprConsent)
        .Field("_versionLabel", &UISettingsPanel::_versionLabel)
        .Method("OnWithdrawConsent", &UISettingsPanel::OnWithdrawConsent)
        .Method("OnCopyToken", &UISettingsPanel::OnCopyToken)
        .Method("OnDiscord", &UISettingsPanel::OnDiscord)
        .Method("OnInstagram", &UISettingsPanel::OnInstagram)
        .Method("OnFacebook", &UISettingsPanel::OnFacebook)
        .Method("OnClose", &UISettingsPanel::OnClose);
}

}  // namespace vexa
