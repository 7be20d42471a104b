// The settings screen: music, sounds, haptics and graphics quality, the version, the consent, the device id for
// support, the chat, social and support pages, and the cloud-save block with its sign-in.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/save/RecordRef.h"
#include "framework/ui/Panel.h"
#include "game/core/save/SettingsSave.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class CloudSaveInitializer;
class IGameRebootService;
class Save;
class UISettingsCloudModule;
class UISupportButton;

class UISettingsPanel : public Panel {
public:
    // Once, when the game scene has built its services. Without an initializer (no cloud save on this load) the
    // cloud block stays hidden; the initializer and the reboot service must outlive the panel.
    void Construct(std::function<bool()> isCloudSaveEnabled, CloudSaveInitializer* initializer, Save& save,
                   IGameRebootService& rebootService);
    // Each time the panel is shown, with the settings record.
    void Setup(SettingsSave* save);

    void OnMusic(bool on);
    void OnSound(bool on);
    void OnHaptics(bool on);
    void OnSetHighQuality(bool on);
    void OnWithdrawConsent();
    void OnCopyToken();
    void OnDiscord();
    void OnInstagram();
    void OnFacebook();
    void OnClose();

    std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const override;

    engine::Toggle* musicToggle() const { return _musicToggle.Get(); }
    engine::Toggle* soundsToggle() const { return _soundsToggle.Get(); }
    engine::Toggle* hapticsToggle() const { return _hapticsToggle.Get(); }
    engine::Toggle* qualityToggle() const { return _qualityToggle.Get(); }
    engine::Text* versionLabel() const { return _versionLabel.Get(); }
    engine::SceneObject* gdprConsent() const { return _gdprConsent.Get(); }
    UISettingsCloudModule* cloudModule() const { return _cloudModule.Get(); }
    UISupportButton* supportButton() const { return _supportButton.Get(); }

    static void Reflect(engine::TypeBuilder<UISettingsPanel>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshStates();

    engine::Ref<UISettingsCloudModule> _cloudModule;
    engine::Ref<UISupportButton> _supportButton;
    engine::Ref<engine::Toggle> _musicToggle;
    engine::Ref<engine::Toggle> _soundsToggle;
    engine::Ref<engine::Toggle> _hapticsToggle;
    engine::Ref<engine::Toggle> _qualityToggle;
    engine::Ref<engine::SceneObject> _gdprConsent;
    engine::Ref<engine::Text> _versionLabel;
    RecordRef<SettingsSave> _save;
    bool _cloudConstructed = false;
    engine::Subscription _musicChanged;
    engine::Subscription _soundsChanged;
    engine::Subscription _hapticsChanged;
    engine::Subscription _qualityChanged;
};

}  // namespace vexa
