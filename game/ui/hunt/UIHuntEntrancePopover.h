// The offer over a hunt entrance while the player stands in it: the hunt's name and energy price and the enter
// button, which refuses with a floating text while the energy is short or a raid runs.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popover.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/HuntType.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace vexa {

class UIHuntEntrancePopover : public Popover {
public:
    static constexpr const char* kNotEnoughEnergyText = "NOT ENOUGH ENERGY";
    static constexpr const char* kFinishRaidText = "FINISH RAID FIRST";

    // "MEAT HUNT" and friends.
    static std::string TitleFor(HuntType type);

    void SetupAndShow(HuntType type, const engine::Vector3& position);
    void OnEnter();

    HuntType Type() const { return _type; }
    int EnergyCost() const { return _energyCost; }
    bool EnoughEnergy() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<UIHuntEntrancePopover>& t);

private:
    void RefreshEnergyElements();
    void OnCurrencyModified(CurrencyType type, int delta);
    void Refuse(const char* text) const;

    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _enterCostLabel;
    engine::Ref<engine::Transform> _enterButtonTransform;
    HuntType _type = HuntType::Meat;
    int _energyCost = 0;
};

}  // namespace vexa
