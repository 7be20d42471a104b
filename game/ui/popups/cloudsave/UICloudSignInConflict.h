// Asks whether to sign in to the account that already belongs to the player's game-services account.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "framework/ui/Popup.h"

namespace vexa {

class UICloudSignInConflict : public Popup {
public:
    void SetActions(std::function<void()> onSignIn, std::function<void()> onDecline);

    void SetParts(engine::Button* confirm, engine::Button* decline);
    static void Reflect(engine::TypeBuilder<UICloudSignInConflict>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(const std::function<void()>& callback);

    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _declineButton;
    std::function<void()> onSignIn_;
    std::function<void()> onDecline_;
    engine::Subscription confirmClick_, declineClick_;
};

}  // namespace vexa
