/*
 * Holds the latest finished conversion and offers it to the base toast. The static converter event
 * delivers the news, which is stored in one slot and shown at once or kept until
 * CheckShowCachedNotification is called. The reveal target and the visuals both read that slot,
 * and Deactivate empties it.
 */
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

void UIConversionCompleteNotification::SubscribeListener() {
    ResourceConverter::ConversionFinished.Add(this, &UIConversionCompleteNotification::OnConversionFinished);
}

void UIConversionCompleteNotification::UnsubscribeListener() {
    ResourceConverter::ConversionFinished.Remove(this, &UIConversionCompleteNotification::OnConversionFinished);
}

void UIConversionCompleteNotification::OnConversionFinished(ResourceConverter* converter,
                                                            ResourceConverter::ConversionResult result) {
    // The slot is filled before Show so that the reveal target and visuals already describe this
    // conversion. It holds one entry: if amounts 5 and then 8 finish during a hunt, only the 8 is
    // kept.
    _converter = engine::Ref<ResourceConverter>(converter);
    _result = result;
    if (!HuntState::huntActive) Show();
}

engine::Transform* UIConversionCompleteNotification::GetRevealTarget() const {
    ResourceConverter* converter = _converter.Get();
    return converter != nullptr ? &converter->transform() : nullptr;
}

void UIConversionCompleteNotification::CheckShowCachedNotification() {
    // A converter still in the slot means news that Deactivate has not cleared yet; an empty slot
    // shows nothing.
    if (_converter.Get() != nullptr) Show();
}

void UIConversionCompleteNotification::Deactivate() {
    _converter = {};
    _result = {};
    UICompleteNotification::Deactivate();
}

void UIConversionCompleteNotification::UpdateVisuals() {
    const GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // Without resources or a loot database the icon becomes an empty SpriteRef, so no icon from an
    // earlier conversion stays set.
    SetIcon(loot != nullptr ? loot->GetResourceIcon(_result.type) : SpriteRef());
    if (engine::Text* amount = _amountLabel.Get()) amount->SetText(std::to_string(_result.amount));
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
