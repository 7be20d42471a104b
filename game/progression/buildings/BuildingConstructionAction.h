// Constructs or raises the building itself: paid by deposits; claiming it levels the building up.
#pragma once

#include <string>

#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class BuildingConstructionAction : public BuildingAction {
public:
    const SpriteRef& BuildingIcon() const { return _buildingIcon; }
    const std::string& BuildingName() const { return _buildingName; }

    PaymentType Payment() const override { return PaymentType::FromSave; }
    // The name with its spaces as "_", then "_construction".
    std::string AnalyticsName() const override;

    static void Reflect(engine::TypeBuilder<BuildingConstructionAction>& t);

protected:
    void OnComplete() override;
    SpriteDatabase::ActionKind IconKind() const override { return SpriteDatabase::ActionKind::Construction; }

private:
    SpriteRef _buildingIcon;
    std::string _buildingName;
    bool _playVfxOnComplete = true;
};

}  // namespace vexa
