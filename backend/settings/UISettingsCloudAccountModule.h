// The account view of the settings screen's cloud block: the account id, an upload on demand and the sign-out.
#pragma once

#include <string>

#include "backend/cloudsave/ICloudSavePrompts.h"
#include "backend/cloudsave/ICloudSaveService.h"
#include "backend/cloudsave/IGameRebootService.h"
#include "backend/session/ISessionService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vexa {

class Save;
class CloudSaveInitializer;

class UISettingsCloudAccountModule : public engine::Component {
public:
    // Every service must outlive the module. Drops every earlier listener of HardLoginViewSetRequested.
    void Construct(ICloudSaveService& cloudSaveService, Save& save, ISessionService& sessionService,
                   ICloudSavePrompts& prompts, engine::Component* signInModule, IGameRebootService& rebootService,
                   CloudSaveInitializer& initializer);

    void SetAccountID(const std::string& id);

    // Saves and uploads; a rejected session makes a new one, asks for the sign-in view and restarts the game.
    engine::Task<> Sync();
    // Uploads and logs out (either may fail), deletes the tokens and restarts the game on the sign-in view.
    engine::Task<> SignOut();
    // Puts the current session's user id on the clipboard; nothing without a session.
    void CopyId();

    // Raised after a rejected session: the block shows the sign-in view.
    engine::Event<>& HardLoginViewSetRequested() { return hardLoginViewSetRequested_; }

    void SetButtons(engine::Button* signOut, engine::Button* sync, engine::Button* copyId, engine::Text* accountId);
    static void Reflect(engine::TypeBuilder<UISettingsCloudAccountModule>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Constructed() const { return cloudSaveService_ != nullptr; }

    engine::Ref<engine::Text> _linkedAccountId;
    engine::Ref<engine::Button> _signOutButton;
    engine::Ref<engine::Button> _syncButton;
    engine::Ref<engine::Button> _copyIdButton;

    ICloudSaveService* cloudSaveService_ = nullptr;
    Save* save_ = nullptr;
    ISessionService* sessionService_ = nullptr;
    ICloudSavePrompts* prompts_ = nullptr;
    engine::Ref<engine::Component> signInModule_;
    IGameRebootService* rebootService_ = nullptr;
    CloudSaveInitializer* initializer_ = nullptr;
    engine::Event<> hardLoginViewSetRequested_;
    engine::Subscription signOutClick_, syncClick_, copyIdClick_;
    engine::Task<> running_;
};

}  // namespace vexa
