#include "game/ui/hud/UIConversionCompleteNotification.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/level/HuntState.h"
#include "game/core/services/The.h"

namespace vexa {

void UIConversionCompleteNotification::SubscribeListener() {}

void UIConversionCompleteNotification::UnsubscribeListener() {}

void UIConversionCompleteNotification::OnConversionFinished(engine::Component* converter, CurrencyType type,
                                                            int amount) {
    _converter = engine::Ref<engine::Component>(converter);
    _resultType = type;
    _resultAmount = amount;
    if (!HuntState::huntActive) Show();
}

engine::Transform* UIConversionCompleteNotification::GetRevealTarget() const {
    engine::Component* converter = _converter.Get();
    return converter != nullptr ? &converter->transform() : nullptr;
}

void UIConversionCompleteNotification::CheckShowCachedNotification() {
    if (_converter.Get() != nullptr) Show();
}

void UIConversionCompleteNotification::Deactivate() {
    _converter = {};
    _resultAmount = 0;
    UICompleteNotification::Deactivate();
}

void UIConversionCompleteNotification::UpdateVisuals() {
    const GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    SetIcon(loot != nullptr ? loot->GetResourceIcon(_resultType) : SpriteRef());
    if (engine::Text* amount = _amountLabel.Get()) amount->SetText(std::to_string(_resultAmount));
    SetLabel("CONVERSION\nDONE");
}

std::string UIConversionCompleteNotification::amountLabel() const {
    const engine::Text* amount = _amountLabel.Get();
    return amount != nullptr ? amount->text() : std::string();
}

void UIConversionCompleteNotification::Reflect(engine::TypeBuilder<UIConversionCompleteNotification>& t) {
    t.Base<UICompleteNotification>().Field("_amountLabel", &UIConversionCompleteNotification::_amountLabel);
}

namespace {
const engine::TypeRegistrar<UIConversionCompleteNotification> registrar("UIConversionCompleteNotification");
}

}  // namespace vexa
