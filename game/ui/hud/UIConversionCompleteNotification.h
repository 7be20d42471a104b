// `UIConversionCompleteNotification`: the toast for a resource converter that finished a conversion: the
// resource's icon and the amount made. During a hunt the news waits for the base view.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/ui/hud/UICompleteNotification.h"

namespace vexa {

class UIConversionCompleteNotification : public UICompleteNotification {
public:
    void OnConversionFinished(ResourceConverter* converter, ResourceConverter::ConversionResult result);
    void Deactivate() override;

    ResourceConverter* converter() const { return _converter.Get(); }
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
    engine::Ref<ResourceConverter> _converter;
    ResourceConverter::ConversionResult _result;
};

}  // namespace vexa
