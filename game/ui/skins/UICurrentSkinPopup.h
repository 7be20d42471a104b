// `UICurrentSkinPopup`: asked after an evolution while a custom skin is worn: the new default look beside the worn
// skin, to go back to the default look, keep the skin, or stop being asked.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Popup.h"
#include "game/actors/player/VirtualPlayerSkinSwitcher.h"

namespace vexa {

class UICurrentSkinPopup : public Popup {
public:
    void Show(bool animate = true) override;
    void OnKeepDefaultSkin();
    void OnKeepCustomSkin();
    // Follows the switch, which the pop-up listens to while it exists.
    void OnDontAskAgain(bool value);
    void OnDestroy() override;

    std::string evolutionLevelText() const;
    VirtualPlayerSkinSwitcher* defaultPreview() const { return _defaultSkinSwitcher.Get(); }
    VirtualPlayerSkinSwitcher* customPreview() const { return _customSkinSwitcher.Get(); }

    static void Reflect(engine::TypeBuilder<UICurrentSkinPopup>& t);

private:
    engine::Ref<engine::Text> _evolutionLevelText;
    engine::Ref<VirtualPlayerSkinSwitcher> _defaultSkinSwitcher;
    engine::Ref<VirtualPlayerSkinSwitcher> _customSkinSwitcher;
    engine::Ref<engine::Toggle> _dontAskAgainToggle;
    engine::Subscription _dontAskChanged;
};

}  // namespace vexa
