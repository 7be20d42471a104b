// `UIConversionCompleteNotification`: the toast for a resource converter that finished a conversion: the
// resource's icon and the amount made. During a hunt the news waits for the base view.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"
#include "game/ui/hud/UICompleteNotification.h"

namespace vexa {

class UIConversionCompleteNotification : public UICompleteNotification {
public:
    // The converter's finished conversion: what it made and how much.
    void OnConversionFinished(engine::Component* converter, CurrencyType type, int amount);
    void Deactivate() override;

    engine::Component* converter() const { return _converter.Get(); }
    std::string amountLabel() const;

    static void Reflect(engine::TypeBuilder<UIConversionCompleteNotification>& t);

protected:
    void SubscribeListener() override;
    void UnsubscribeListener() override;
    engine::Transform* GetRevealTarget() const override;
    void UpdateVisuals() override;
    void CheckShowCachedNotification() override;

private:
    engine::Ref<engine::Text> _amountLabel;
    engine::Ref<engine::Component> _converter;
    CurrencyType _resultType{};
    int _resultAmount = 0;
};

}  // namespace vexa
