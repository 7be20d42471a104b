// The converter's panel, floating over the converter while the player stands at it: its name and icon, one row per
// conversion, each to start and claim it, and a way to more of the first input (the top-up pop-up, or a rewarded ad).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class ResourceConverter;

class UIResourceConverter : public engine::Component {
public:
    // Names the panel after the converter and makes its rows anew, locked conversions included, in data order.
    void Init(ResourceConverter* owner);
    void ToggleShow(bool value);
    bool IsShown() const;
    ResourceConverter* Owner() const { return _owner.Get(); }
    // The input of the first conversion that is not locked (meat while all are).
    CurrencyType FirstConversionInputType() const { return _firstConversionInputType; }

    // The top-up pop-up for the inputs of every unlocked conversion; nothing when all are locked.
    void OnClickGetMore();
    // A rewarded ad for the first input's ad reward; "Ad is not ready" without one.
    void OnClickWatchAd();

    void LateUpdate() override;
    static void Reflect(engine::TypeBuilder<UIResourceConverter>& t);

private:
    // The ad button, or the get-more button when inputs are topped up for gems.
    void SetUpGetMore();

    engine::Ref<engine::Template> _converterFieldTemplate;
    engine::Ref<engine::SceneObject> _converterFieldLayout;
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _getMoreButton;
    engine::Ref<engine::Image> _getMoreResourceIcon;
    engine::Ref<engine::SceneObject> _getResourceAdButton;
    engine::Ref<engine::Image> _getResourceAdIcon;
    engine::Ref<engine::Text> _getResourceAdLabel;

    engine::Ref<ResourceConverter> _owner;
    bool _initialized = false;
    CurrencyType _firstConversionInputType = CurrencyType::Meat;
};

}  // namespace vexa
