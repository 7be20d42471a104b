// `UISquadPowerDisplay`: the HUD's squad-power counter; the remote configuration can switch it off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace vexa {

class UISquadPowerDisplay : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    static void Reflect(engine::TypeBuilder<UISquadPowerDisplay>& t);

private:
    engine::Ref<engine::Text> _valueLabel;
    bool _canBeDisabledInConfig = true;
    bool _subscribed = false;
};

}  // namespace vexa
