// `UIChooseSkinPanel`: the skin chooser: the default look of the player's evolution and every skin of the database,
// each locked, owned or worn. An owned skin is put on at once; a locked one leads to the shop's skins.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/Panel.h"
#include "game/core/config/SkinData.h"
#include "game/core/types/SkinState.h"
#include "game/ui/skins/UIChooseSkinItem.h"

namespace engine {
class Template;
}

namespace vexa {

class SkinSave;

class UIChooseSkinPanel : public Panel {
public:
    static constexpr int kCurrencyBarSorting = -500;
    // More items than this and the list scrolls.
    static constexpr size_t kItemsWithoutScroll = 9;

    void OnEnable() override;
    std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const override;

    // Every item takes its state again, and the default look that of the current evolution.
    void Refresh();
    // A skin that is granted or unlocked by default is owned whatever the record says.
    SkinState GetSkinState(const SkinData& data) const;
    void AddNewItem(const SkinData& data);
    void OnItemClicked(UIChooseSkinItem& item);
    // Bound to the close button.
    void OnCloseClicked();

    std::vector<UIChooseSkinItem*> items() const;
    UIChooseSkinItem* ItemOf(SkinType type) const;
    bool scrolls() const;

    static void Reflect(engine::TypeBuilder<UIChooseSkinPanel>& t);

private:
    void Build();
    static SkinSave* Record();

    engine::Ref<engine::Template> _itemTemplate;
    engine::Ref<engine::RectTransform> _itemContainer;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<UIChooseSkinItem>> _items;
    bool _built = false;
};

}  // namespace vexa
