// Asks the player to confirm a pick in a data conflict, with a text saying which copy will be overwritten.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popup.h"

namespace vexa {

class UICloudSaveConfirmSelectionPopUp : public Popup {
public:
    void Configure(std::string displayedText, std::function<void()> onConfirmed, std::function<void()> onDeclined);
    void SetActions(std::function<void()> onConfirmed, std::function<void()> onDeclined);

    engine::Event<> SelectionConfirmed;
    engine::Event<> SelectionDeclined;

    void SetParts(engine::Text* displayedText, engine::Button* confirm, engine::Button* decline);
    static void Reflect(engine::TypeBuilder<UICloudSaveConfirmSelectionPopUp>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Both buttons go off at the first press, so one press runs one callback.
    void Press(engine::Event<>& raised, const std::function<void()>& callback);

    engine::Ref<engine::Text> _displayedText;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _declineButton;
    std::function<void()> onConfirmed_;
    std::function<void()> onDeclined_;
    engine::Subscription confirmClick_, declineClick_;
};

}  // namespace vexa
