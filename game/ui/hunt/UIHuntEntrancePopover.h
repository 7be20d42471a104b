// The offer over a hunt entrance while the player stands in it: the hunt's name and energy price and the enter
// button, which refuses with a floating text while the energy is short or a raid runs, and while the energy has room
// for more, a way to get it (the gem top-up or a rewarded ad, by remote setting).
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popover.h"
#include "game/core/level/RaidScene.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/HuntType.h"
#include "game/ui/topup/EnergyTopUp.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace vexa {

class AdFetcher;
class SwapperHandler;

class UIHuntEntrancePopover : public Popover {
public:
    static constexpr const char* kNotEnoughEnergyText = "NOT ENOUGH ENERGY";
    static constexpr const char* kFinishRaidText = RaidScene::kFinishRaidText;
    static constexpr const char* AdId = EnergyTopUp::AdId;
    // The enter button's looks.
    static constexpr int kEnoughLook = 0;
    static constexpr int kShortLook = 1;

    // "MEAT HUNT" and friends.
    static std::string TitleFor(HuntType type);

    void SetupAndShow(HuntType type, const engine::Vector3& position);
    void OnEnter();
    void OnClickGetMore();
    void OnClickWatchAd();
    // The ways to more energy are offered only while an ad's reward would fit under the cap.
    static bool OffersMoreEnergy(int energy);

    HuntType Type() const { return _type; }
    int EnergyCost() const { return _energyCost; }
    bool EnoughEnergy() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<UIHuntEntrancePopover>& t);

private:
    void SetupGetMoreButtons();
    void RefreshEnergyElements();
    void OnCurrencyModified(CurrencyType type, int delta);
    void Refuse(const char* text) const;

    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _enterCostLabel;
    engine::Ref<engine::Transform> _enterButtonTransform;
    engine::Ref<SwapperHandler> _enterButtonSwapper;
    engine::Ref<engine::SceneObject> _getMoreButtonsHolder;
    engine::Ref<engine::SceneObject> _getMoreButton;
    engine::Ref<engine::SceneObject> _getEnergyAdButton;
    engine::Ref<engine::Text> _adButtonRewardLabel;
    engine::Ref<AdFetcher> _adFetcher;
    HuntType _type = HuntType::Meat;
    int _energyCost = 0;
};

}  // namespace vexa
