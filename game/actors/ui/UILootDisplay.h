// `UILootDisplay`: a world-space list of the loot an object will give, one cell per loot entry in step order (the
// same currency in two steps shows twice). It follows a source whose loot changes, hidden while there is none.
#pragma once

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace vexa {

class ILootConfigProvider;

class UILootDisplay : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void UpdateLoot();

    // The authored component that gives the loot, when it does.
    ILootConfigProvider* LootConfigProvider() const;
    engine::Transform* cellHolder() const { return _cellHolder.Get(); }

    static void Reflect(engine::TypeBuilder<UILootDisplay>& t);

private:
    // A template whose root carries a `UILootDisplayCell`.
    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::Transform> _cellHolder;
    engine::Ref<engine::Canvas> _canvas;
    // Any component that implements `ILootConfigProvider`.
    engine::Ref<engine::Component> _lootConfigProvider;
    engine::Subscription _lootChanged;
};

}  // namespace vexa
