// The sign-in view of the settings screen's cloud block: one button that signs in with the game-services account.
#pragma once

#include "backend/cloudsave/ICloudSavePrompts.h"
#include "backend/cloudsave/IGameRebootService.h"
#include "backend/cloudsave/INakamaLinkingService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vexa {

class UISettingsCloudSignInModule : public engine::Component {
public:
    // Every service must outlive the module.
    void Construct(INakamaLinkingService& linkingService, IGameRebootService& rebootService,
                   ICloudSavePrompts& prompts);

    // The badge shown on the button: the Google one.
    engine::Image* GetCurrentCenter() const { return _googleBadge.Get(); }
    // The sign-in the last click started (invalid when none).
    const engine::Task<>& SigningIn() const { return signingIn_; }

    void SetParts(engine::Button* signIn, engine::Image* gameCenterBadge, engine::Image* googleBadge);
    static void Reflect(engine::TypeBuilder<UISettingsCloudSignInModule>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnAccountLinked(AccountLinkResult result);

    engine::Ref<engine::Button> _signInButton;
    engine::Ref<engine::Image> _gameCenterBadge;
    engine::Ref<engine::Image> _googleBadge;

    INakamaLinkingService* linkingService_ = nullptr;
    IGameRebootService* rebootService_ = nullptr;
    ICloudSavePrompts* prompts_ = nullptr;
    engine::Subscription click_;
    engine::Task<> signingIn_;
};

}  // namespace vexa
