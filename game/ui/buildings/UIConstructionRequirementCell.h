// `UIConstructionRequirementCell`: the payment cell of a construction, which also names the resource.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/ui/buildings/UIPaymentRequirementCell.h"

namespace vexa {

class UIConstructionRequirementCell : public UIPaymentRequirementCell {
public:
    void Setup(const SetupInfo& info) override;

    static void Reflect(engine::TypeBuilder<UIConstructionRequirementCell>& t);

private:
    engine::Ref<engine::Text> _resourceLabel;
};

}  // namespace vexa
