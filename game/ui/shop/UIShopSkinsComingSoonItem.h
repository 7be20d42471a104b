// `UIShopSkinsComingSoonItem`: the skins tab's teaser for skins to come, with the progress of the ghoul
// achievement; hidden when that achievement is not defined.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/shop/UIShopBaseItem.h"

namespace vexa {

class UIShopSkinsComingSoonItem : public UIShopBaseItem {
public:
    void Init(UIShopPanel& shopPanel) override;

    std::string nameText() const;
    std::string progressText() const;
    float progressFill() const;

    static void Reflect(engine::TypeBuilder<UIShopSkinsComingSoonItem>& t);

private:
    engine::Ref<engine::Image> _progressMask;
    engine::Ref<engine::Text> _nameLable;
    engine::Ref<engine::Text> _progressLable;
};

}  // namespace vexa
