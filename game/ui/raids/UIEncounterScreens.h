// The interface's side of an encounter, on the interface manager's object: opens and closes the encounter's offer
// when the encounter's trigger asks.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/raids/Encounter.h"

namespace vexa {

class UIEncounterScreens : public engine::Component, public IEncounterScreens {
public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowEncounterPopover(Encounter& encounter) override;
    void HideEncounterPopover(Encounter& encounter) override;

    static void Reflect(engine::TypeBuilder<UIEncounterScreens>& t);
};

}  // namespace vexa
