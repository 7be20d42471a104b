// The settings screen's cloud block: hidden without a connection or with the remote switch off, else the sign-in
// view or, for a session whose player record can be read, the account view.
#pragma once

#include <functional>

#include "backend/cloudsave/IConnectionService.h"
#include "backend/settings/UISettingsCloudAccountModule.h"
#include "backend/settings/UISettingsCloudSignInModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class CloudSaveInitializer;
class Save;

enum class UISettingsCloudState { SignIn = 0, AccountInfo = 1 };

class UISettingsCloudModule : public engine::Component {
public:
    // Takes the services the initializer built (it must have built them and must outlive the block), and
    // constructs both views. `isCloudSaveEnabled` reads the remote switch.
    void Construct(std::function<bool()> isCloudSaveEnabled, CloudSaveInitializer& initializer, Save& save,
                   IGameRebootService& rebootService);

    // Each time the settings screen is enabled.
    void UpdateCloudModule();
    void SetUI(UISettingsCloudState state);
    void SetLoginUI() { SetUI(UISettingsCloudState::SignIn); }
    bool IsCloudEnabled() const;
    engine::Task<> UpdateView();

    // The view choice the last refresh started (invalid when none).
    const engine::Task<>& Refresh() const { return refresh_; }

    void SetModules(UISettingsCloudAccountModule* account, UISettingsCloudSignInModule* signIn);
    static void Reflect(engine::TypeBuilder<UISettingsCloudModule>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<UISettingsCloudAccountModule> _accountModule;
    engine::Ref<UISettingsCloudSignInModule> _signInModule;

    std::function<bool()> isCloudSaveEnabled_;
    IConnectionService* connectionService_ = nullptr;
    ISessionService* sessionService_ = nullptr;
    ICloudSaveService* cloudSaveService_ = nullptr;
    engine::Subscription hardLogin_;
    engine::Task<> refresh_;
};

}  // namespace vexa
