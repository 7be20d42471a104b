// The bubble over a part of the world that is not open yet; its button leads to the players' chat page.
#pragma once

#include "framework/ui/Popover.h"

namespace vexa {

class UIComingSoonPopover : public Popover {
public:
    void OnClick();

    static void Reflect(engine::TypeBuilder<UIComingSoonPopover>& t);
};

}  // namespace vexa
