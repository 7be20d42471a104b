// A sprite on a converter that shows what one of its conversions makes, or a lock until that conversion unlocks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class ResourceConverter;

class ConverterResourceIconSwapper : public engine::Component {
public:
    void Start() override;
    static void Reflect(engine::TypeBuilder<ConverterResourceIconSwapper>& t);

private:
    void ShowResourceIcon();
    void Show(const SpriteRef& icon);

    engine::Ref<ResourceConverter> _converter;
    CurrencyType _convertedResource = CurrencyType::Meat;
    engine::Ref<engine::SpriteRenderer> _renderer;
    SpriteRef _lockIcon;
};

}  // namespace vexa
