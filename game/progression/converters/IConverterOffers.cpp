/*
 * Finds the offers as a component on the UI manager's own scene object; null without either.
 */
#include "game/progression/converters/IConverterOffers.h"

#include "framework/ui/UIManager.h"
#include "game/core/services/The.h"

namespace vexa {

IConverterOffers* IConverterOffers::Find() {
    UIManager* ui = The::TryUIManager();
    return ui != nullptr ? ui->sceneObject().GetComponent<IConverterOffers>() : nullptr;
}

}  // namespace vexa
