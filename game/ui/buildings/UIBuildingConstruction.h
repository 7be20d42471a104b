// `UIBuildingConstruction`: the widget of a construction, which names the building and shows its icon in each state.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/ui/buildings/UIBuildingAction.h"

namespace vexa {

class UIBuildingConstruction : public UIBuildingAction {
public:
    void Setup() override;

    // The icon the three state images show.
    const SpriteRef& buildingIconName() const { return _buildingIconName; }

    static void Reflect(engine::TypeBuilder<UIBuildingConstruction>& t);

private:
    engine::Ref<engine::Text> _buildingNameLabel;
    engine::Ref<engine::Image> _buildingIconDefault;
    engine::Ref<engine::Image> _buildingIconProgress;
    engine::Ref<engine::Image> _buildingIconClaim;
    SpriteRef _buildingIconName;
};

}  // namespace vexa
