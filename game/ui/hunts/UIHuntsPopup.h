// The hunts list the HUD's enter-hunt button opens: a button per hunt (locked until its quest is claimed, greyed while
// the energy is short) and, while an ad's energy would fit under the cap, a way to more energy.
#pragma once

#include <map>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"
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
class UIHuntsPopupButton;

class UIHuntsPopup : public Popup {
public:
    static constexpr const char* AdId = EnergyTopUp::AdId;

    void Show(bool animate = true) override;
    void OnGetMoreEnergy();
    void OnWatchAd();
    void OnCloseClick();

    UIHuntsPopupButton* ButtonOf(HuntType type) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<UIHuntsPopup>& t);

private:
    void BuildButtons();
    void UpdateButtons();
    void OnCurrencyModified(CurrencyType type, int delta);

    engine::Ref<engine::Template> _huntButtonTemplate;
    engine::Ref<engine::Transform> _huntsButtonLayout;
    engine::Ref<engine::SceneObject> _getMoreButtonsHolder;
    engine::Ref<engine::SceneObject> _getMoreButton;
    engine::Ref<engine::SceneObject> _getEnergyAdButton;
    engine::Ref<engine::Text> _adButtonRewardLabel;
    engine::Ref<AdFetcher> _adFetcher;
    std::map<HuntType, engine::Ref<UIHuntsPopupButton>> _buttonMap;
    bool _initialized = false;
};

}  // namespace vexa
