// `UIShopBaseItem`: one entry of a shop tab. The panel shows or hides it with its tab and initialises it each time
// the tab is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"

namespace vexa {

class UIShopPanel;

class UIShopBaseItem : public engine::Component {
public:
    virtual void Init(UIShopPanel& shopPanel) = 0;
    virtual void SetActive(bool active);

    // What the panel's focus punches.
    engine::RectTransform* Content() const { return _content.Get(); }

    static void Reflect(engine::TypeBuilder<UIShopBaseItem>& t);

protected:
    engine::Ref<engine::RectTransform> _content;
};

}  // namespace vexa
