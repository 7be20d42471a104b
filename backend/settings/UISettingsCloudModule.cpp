/*
 * Decides whether the cloud block is visible and which of its two views it shows. Construct takes
 * the services from the initializer and passes them on to the views, so it has to run before
 * UpdateView. UpdateCloudModule checks the connection and the remote switch, then starts
 * UpdateView, which picks the view from the session, the server's answer and the account. A
 * session rejected during a sync comes back through the account view's event and forces the
 * sign-in view.
 */
#include "backend/settings/UISettingsCloudModule.h"

#include <utility>

#include "backend/cloudsave/CloudSaveInitializer.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UISettingsCloudModule> registrar("UISettingsCloudModule");

}  // namespace

void UISettingsCloudModule::Reflect(engine::TypeBuilder<UISettingsCloudModule>& t) {
    t.Base<engine::Component>()
        .Field("_accountModule", &UISettingsCloudModule::_accountModule)
        .Field("_signInModule", &UISettingsCloudModule::_signInModule);
}

void UISettingsCloudModule::SetModules(UISettingsCloudAccountModule* account, UISettingsCloudSignInModule* signIn) {
    _accountModule = account;
    _signInModule = signIn;
}

void UISettingsCloudModule::Construct(std::function<bool()> isCloudSaveEnabled, CloudSaveInitializer& initializer,
                                      Save& save, IGameRebootService& rebootService) {
    isCloudSaveEnabled_ = std::move(isCloudSaveEnabled);
    connectionService_ = initializer.connectionService();
    sessionService_ = initializer.sessionService();
    cloudSaveService_ = initializer.cloudSaveService();
    // May be null: the account view takes the pointer as it is and checks it before use.
    UISettingsCloudSignInModule* signIn = _signInModule.Get();
    if (signIn != nullptr) signIn->Construct(*initializer.nakamaLinkingService(), rebootService, initializer.prompts());
    if (UISettingsCloudAccountModule* account = _accountModule.Get()) {
        account->Construct(*cloudSaveService_, save, *sessionService_, initializer.prompts(), signIn, rebootService,
                           initializer);
        // The account view's Construct has just cleared the event, which also drops a subscription
        // made by OnEnable, so an enabled block subscribes again. A disabled one leaves this to
        // OnEnable.
        if (isActiveAndEnabled()) hardLogin_ = account->HardLoginViewSetRequested().Subscribe([this] { SetLoginUI(); });
    }
}

void UISettingsCloudModule::OnEnable() {
    if (UISettingsCloudAccountModule* account = _accountModule.Get())
        hardLogin_ = account->HardLoginViewSetRequested().Subscribe([this] { SetLoginUI(); });
}

void UISettingsCloudModule::OnDisable() {
    hardLogin_ = {};
}

bool UISettingsCloudModule::IsCloudEnabled() const {
    // The order matters: calling an empty std::function throws, so it is tested before the call.
    // The switch is read afresh each time, and only when there is a connection.
    return connectionService_ != nullptr && connectionService_->HasConnection() && isCloudSaveEnabled_ &&
           isCloudSaveEnabled_();
}

void UISettingsCloudModule::UpdateCloudModule() {
    // Before Construct there is no switch to read, so the block's visibility is left as it was.
    if (!isCloudSaveEnabled_) return;
    if (!IsCloudEnabled()) {
        sceneObject().SetActive(false);
        return;
    }
    sceneObject().SetActive(true);
    // While the server is being asked, the view that was active before stays on show.
    refresh_ = UpdateView();
}

// Compares both views with the same state, so one goes on as the other goes off: AccountInfo turns
// the sign-in view off and the account view on.
void UISettingsCloudModule::SetUI(UISettingsCloudState state) {
    if (UISettingsCloudSignInModule* signIn = _signInModule.Get())
        signIn->sceneObject().SetActive(state == UISettingsCloudState::SignIn);
    if (UISettingsCloudAccountModule* account = _accountModule.Get())
        account->sceneObject().SetActive(state == UISettingsCloudState::AccountInfo);
}

engine::Task<> UISettingsCloudModule::UpdateView() {
    if (sessionService_->Session() == nullptr) {
        SetUI(UISettingsCloudState::SignIn);
        co_return;
    }
    const Response<bool> active = co_await cloudSaveService_->IsUserActive();
    // The account check also guards the read of the user id below, which dereferences the
    // optional.
    if (!active.Payload() || !sessionService_->Account()) {
        SetUI(UISettingsCloudState::SignIn);
        co_return;
    }
    SetUI(UISettingsCloudState::AccountInfo);
    if (UISettingsCloudAccountModule* account = _accountModule.Get())
        account->SetAccountID(sessionService_->Account()->user.id);
}

}  // namespace vexa
