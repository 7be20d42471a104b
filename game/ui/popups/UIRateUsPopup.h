// The rate-the-game dialog: its rate button opens the store's rating dialog and closes it at once.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"

namespace vexa {

class UIRateUsPopup : public Popup {
public:
    // Bound to the rate button.
    void OnRate();

    static void Reflect(engine::TypeBuilder<UIRateUsPopup>& t);
};

}  // namespace vexa
