/*
 * Switches the egg models on or off from the red-egg balance, on enable and after each change of
 * that currency while enabled.
 */
#include "game/progression/nest/EggCollection.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/currencies/Currencies.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<EggCollection> registrar("EggCollection");
}

void EggCollection::Refresh() {
    _eggsCollected = Currencies::Get(CurrencyType::EggRed);
    // Holding 3 with five models shows indexes 0 to 2; a balance above the number of models shows
    // them all.
    for (size_t i = 0; i < _eggs.size(); ++i)
        if (engine::SceneObject* egg = _eggs[i].Get()) egg->SetActive(static_cast<int>(i) < _eggsCollected);
}

void EggCollection::OnCurrencyModified(CurrencyType type, int) {
    if (type == CurrencyType::EggRed) Refresh();
}

void EggCollection::OnEnable() {
    // Removing first keeps the handler from being registered twice.
    Currencies::CurrencyModified.Remove(this, &EggCollection::OnCurrencyModified);
    Currencies::CurrencyModified.Add(this, &EggCollection::OnCurrencyModified);
    // Catches up with changes missed while disabled.
    Refresh();
}

void EggCollection::OnDisable() {
    Currencies::CurrencyModified.Remove(this, &EggCollection::OnCurrencyModified);
}

void EggCollection::Reflect(engine::TypeBuilder<EggCollection>& t) {
    t.Field("_eggs", &EggCollection::_eggs);
}

}  // namespace vexa
