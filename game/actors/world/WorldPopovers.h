// The world triggers' way to their bubbles: the interface manager's single instance of each popover, or null
// outside a running game scene or without a template for it.
#pragma once

#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"

namespace vexa {

template <class T>
T* WorldPopover() {
    UIManager* ui = CoreServices::TryUIManager();
    return ui != nullptr ? ui->GetPopover<T>() : nullptr;
}

}  // namespace vexa
