// `UIQuestItemDisplay`: the HUD strip of owned quest items, a cell per item in order of first gain; also the place
// icons of currencies without a counter on the currency bar fly to while it is shown.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/IResourceTarget.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/IQuestItemsHandler.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class UIQuestItemDisplay : public engine::Component, public IResourceTarget<int>, public IQuestItemsHandler {
public:
    // The items the strip shows, in this order.
    static const std::vector<CurrencyType>& DisplayableTypes();

    // Once, by the HUD.
    void Init();
    // Also the handler of every wallet change while enabled.
    void UpdateItem(CurrencyType type, int delta = 0);

    engine::Vector3 Position() const override;
    void Reserve(int) override {}
    void Release(int, bool) override {}
    // The strip itself, whatever the currency: a cell appears as its icons land.
    IResourceTarget<int>* GetQuestItemDisplay(CurrencyType) override { return this; }

    void OnEnable() override;
    void OnDisable() override;

    // The cell of the item, shown or not; null before its first gain.
    engine::SceneObject* Cell(CurrencyType type) const;
    // The cells under the holder in strip order, shown ones only.
    std::vector<CurrencyType> ShownItems() const;
    SpriteRef CellIcon(CurrencyType type) const;

    static void Reflect(engine::TypeBuilder<UIQuestItemDisplay>& t);

private:
    std::map<CurrencyType, engine::Ref<engine::SceneObject>> _itemMap;
    std::map<CurrencyType, SpriteRef> _icons;
    engine::Ref<engine::Transform> _itemHolder;
    engine::Ref<engine::Template> _cellTemplate;
    bool _subscribed = false;
};

}  // namespace vexa
