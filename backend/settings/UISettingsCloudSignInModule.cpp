/*
 * Turns a click on the sign-in button into an account link and restarts the game when it succeeds.
 * OnClick locks the button and shows the syncing prompt; the linking service reports through a
 * callback to OnAccountLinked, which undoes both. Construct has to come first, or a click is
 * ignored.
 */
#include "backend/settings/UISettingsCloudSignInModule.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UISettingsCloudSignInModule> registrar("UISettingsCloudSignInModule");

}  // namespace

void UISettingsCloudSignInModule::Reflect(engine::TypeBuilder<UISettingsCloudSignInModule>& t) {
    t.Base<engine::Component>()
        .Field("_signInButton", &UISettingsCloudSignInModule::_signInButton)
        .Field("_gameCenterBadge", &UISettingsCloudSignInModule::_gameCenterBadge)
        .Field("_googleBadge", &UISettingsCloudSignInModule::_googleBadge);
}

void UISettingsCloudSignInModule::SetParts(engine::Button* signIn, engine::Image* gameCenterBadge,
                                           engine::Image* googleBadge) {
    _signInButton = signIn;
    _gameCenterBadge = gameCenterBadge;
    _googleBadge = googleBadge;
}

void UISettingsCloudSignInModule::Construct(INakamaLinkingService& linkingService, IGameRebootService& rebootService,
                                            ICloudSavePrompts& prompts) {
    linkingService_ = &linkingService;
    rebootService_ = &rebootService;
    prompts_ = &prompts;
}

void UISettingsCloudSignInModule::OnEnable() {
    if (engine::Image* gameCenter = _gameCenterBadge.Get()) gameCenter->sceneObject().SetActive(false);
    engine::Image* google = _googleBadge.Get();
    if (google != nullptr) google->sceneObject().SetActive(true);
    if (engine::Button* button = _signInButton.Get()) {
        // A click disables the button until its result arrives, so a view opened again starts with
        // a usable one.
        button->SetInteractable(true);
        if (google != nullptr) button->SetTargetGraphic(google);
        click_ = button->onClick.Subscribe([this] { OnClick(); });
    }
}

void UISettingsCloudSignInModule::OnDisable() {
    click_ = {};
}

void UISettingsCloudSignInModule::OnClick() {
    if (linkingService_ == nullptr) return;
    // With the button off, a second click cannot start another link and replace the task in
    // signingIn_.
    if (engine::Button* button = _signInButton.Get()) button->SetInteractable(false);
    prompts_->ShowSyncing();
    // The callback holds a raw this and OnDisable does not end it, so the module has to live until
    // the link reports its result.
    signingIn_ = linkingService_->LinkAccountAsync([this](AccountLinkResult result) { OnAccountLinked(result); });
}

void UISettingsCloudSignInModule::OnAccountLinked(AccountLinkResult result) {
    prompts_->HideAllPopups();
    // After a Failed result the player stays here and can try again; any other result goes on to
    // the reboot.
    if (engine::Button* button = _signInButton.Get()) button->SetInteractable(true);
    // The start-up flow runs again, on the account now stored.
    if (result != AccountLinkResult::Failed) rebootService_->Reboot();
}

}  // namespace vexa
