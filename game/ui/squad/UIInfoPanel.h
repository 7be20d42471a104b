// `UIInfoPanel`: the info panel, as far as the squad page needs it: it hands the page the base record and rebuilds it
// when made, on each show and on every change of the squad's unlocks while shown.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"
#include "game/ui/squad/UIInfoSquadPage.h"

namespace vexa {

class UIInfoPanel : public Panel {
public:
    void Init() override;
    void Show(bool animate = true) override;
    void Hide(bool animate = false) override;
    void OnDestroy() override;

    UIInfoSquadPage* squadPage() const { return _squadPage.Get(); }

    static void Reflect(engine::TypeBuilder<UIInfoPanel>& t);

private:
    void RebuildSquadPage();

    engine::Ref<UIInfoSquadPage> _squadPage;
    engine::Subscription _minionsUpdated;
};

}  // namespace vexa
