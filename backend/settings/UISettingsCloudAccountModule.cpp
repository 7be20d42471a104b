/*
 * Runs the account view's buttons: copying the user id, uploading the save on demand and signing
 * out. Clicks do nothing until Construct has supplied the services, and they are listened to only
 * between OnEnable and OnDisable. Sync and SignOut are coroutines whose task is kept in running_;
 * both show the syncing prompt first and hide it on each path out. SignOut ends in a reboot
 * whatever the server answers, Sync only when the upload failed for a session reason.
 */
#include "backend/settings/UISettingsCloudAccountModule.h"

#include "backend/auth/AuthConstants.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/CloudSaveInitializer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "framework/utils/Clipboard.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UISettingsCloudAccountModule> registrar("UISettingsCloudAccountModule");

// A session the server no longer takes, or no way to reach it: signing in again is the way out.
bool IsSessionFailure(const BackendError& error) {
    // The status code counts only for a server response: a 401 is a session failure, a 500 is not.
    // A cancelled call or a failed HTTP request counts whatever its code.
    return (error.Kind() == BackendErrorKind::ServerResponse && error.StatusCode() == 401) ||
           error.Kind() == BackendErrorKind::Canceled || error.Kind() == BackendErrorKind::HttpRequest;
}

}  // namespace

void UISettingsCloudAccountModule::Reflect(engine::TypeBuilder<UISettingsCloudAccountModule>& t) {
    t.Base<engine::Component>()
        .Field("_linkedAccountId", &UISettingsCloudAccountModule::_linkedAccountId)
        .Field("_signOutButton", &UISettingsCloudAccountModule::_signOutButton)
        .Field("_syncButton", &UISettingsCloudAccountModule::_syncButton)
        .Field("_copyIdButton", &UISettingsCloudAccountModule::_copyIdButton);
}

void UISettingsCloudAccountModule::SetButtons(engine::Button* signOut, engine::Button* sync, engine::Button* copyId,
                                              engine::Text* accountId) {
    _signOutButton = signOut;
    _syncButton = sync;
    _copyIdButton = copyId;
    _linkedAccountId = accountId;
}

void UISettingsCloudAccountModule::Construct(ICloudSaveService& cloudSaveService, Save& save,
                                             ISessionService& sessionService, ICloudSavePrompts& prompts,
                                             engine::Component* signInModule, IGameRebootService& rebootService,
                                             CloudSaveInitializer& initializer) {
    cloudSaveService_ = &cloudSaveService;
    save_ = &save;
    sessionService_ = &sessionService;
    prompts_ = &prompts;
    signInModule_ = signInModule;
    rebootService_ = &rebootService;
    initializer_ = &initializer;
    // The cloud block subscribes to this event after calling Construct for this reason: a listener
    // added earlier is dropped here.
    hardLoginViewSetRequested_.Clear();
}

void UISettingsCloudAccountModule::SetAccountID(const std::string& id) {
    if (engine::Text* label = _linkedAccountId.Get()) label->SetText(id);
}

void UISettingsCloudAccountModule::OnEnable() {
    if (engine::Button* signOut = _signOutButton.Get()) {
        // SignOut leaves the button disabled, so it has to be made clickable again when the view
        // comes back.
        signOut->SetInteractable(true);
        signOutClick_ = signOut->onClick.Subscribe([this] { running_ = SignOut(); });
    }
    if (engine::Button* sync = _syncButton.Get()) syncClick_ = sync->onClick.Subscribe([this] { running_ = Sync(); });
    if (engine::Button* copyId = _copyIdButton.Get()) copyIdClick_ = copyId->onClick.Subscribe([this] { CopyId(); });
}

// Ends the click listeners, whose lambdas hold a raw this. running_ is left alone, so an upload
// under way is not stopped here.
void UISettingsCloudAccountModule::OnDisable() {
    signOutClick_ = {};
    syncClick_ = {};
    copyIdClick_ = {};
}

void UISettingsCloudAccountModule::CopyId() {
    if (!Constructed()) return;
    if (const ServerSessionPtr& session = sessionService_->Session()) Clipboard::SetText(session->UserId());
}

engine::Task<> UISettingsCloudAccountModule::Sync() {
    if (!Constructed()) co_return;
    // The result of the local save is discarded, so the upload goes ahead whatever it was.
    prompts_->ShowSyncing();
    (void)save_->SaveAll();
    const Response<> uploaded = co_await cloudSaveService_->UploadAsync();
    if (!uploaded.Failed()) {
        prompts_->HideAllPopups();
        co_return;
    }
    const BackendError& error = *uploaded.Exception();
    engine::Log::Error(std::string("CloudSync: Ex type => ") + error.TypeName() + "  => " + error.Message());
    if (IsSessionFailure(error)) {
        // The session service is rebuilt before the event is raised. The cloud block's listener
        // then switches to the sign-in view and deactivates this object while the coroutine is
        // still running.
        initializer_->InitializeNewSessionService();
        hardLoginViewSetRequested_.Raise();
        prompts_->HideAllPopups();
        rebootService_->Reboot();
        co_return;
    }
    // Other failures, such as a 500, are only logged; the player stays on this view and can sync
    // again.
    prompts_->HideAllPopups();
}

engine::Task<> UISettingsCloudAccountModule::SignOut() {
    if (!Constructed()) co_return;
    // Keeps a second click from starting another sign-out while the upload is awaited.
    if (engine::Button* signOut = _signOutButton.Get()) signOut->SetInteractable(false);
    prompts_->ShowSyncing();
    const Response<> uploaded = co_await cloudSaveService_->UploadAsync();
    // The server is asked to log out only after a successful upload; the result of the logout is
    // ignored.
    if (!uploaded.Failed()) (void)co_await sessionService_->Logout();
    // Reached after a failed upload or logout too, so signing out on this device does not depend
    // on the server.
    engine::Preferences::DeleteKey(AuthConstants::PLAYER_PREFS_AUTH_TOKEN);
    engine::Preferences::DeleteKey(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN);
    prompts_->HideAllPopups();
    save_->SaveData(engine::TypeRegistry::Find(CloudSaveConstants::CloudSystemSaveType));
    // The views are switched directly here, without the event; with no sign-in module, this one is
    // still hidden.
    if (engine::Component* signIn = signInModule_.Get()) signIn->sceneObject().SetActive(true);
    sceneObject().SetActive(false);
    rebootService_->Reboot();
}

}  // namespace vexa
