// One hunt in the hunts pop-up: its name, icon and energy price, locked until its quest is claimed, greyed and
// refusing while the energy is short.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/SpriteRef.h"
#include "game/progression/hunt/HuntInfo.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace vexa {

class SwapperHandler;

class UIHuntsPopupButton : public engine::Component {
public:
    static constexpr const char* kLockedText = "PROGRESS FURTHER";
    static constexpr const char* kNotEnoughEnergyText = "NOT ENOUGH ENERGY";

    void Setup(const HuntInfo& huntInfo, std::function<void()> onClickEnter);
    void ToggleUnlocked(bool value);
    void ToggleEnoughEnergy(bool value);
    void OnClickLocked();
    void OnClickEnter();

    bool enoughEnergy() const { return _enoughEnergy; }
    const SpriteRef& icon() const { return _iconSprite; }

    static void Reflect(engine::TypeBuilder<UIHuntsPopupButton>& t);

private:
    void Float(const char* text) const;

    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _unlocked;
    engine::Ref<engine::Text> _costLabel;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<SwapperHandler> _buttonGraphicSwapper;
    std::function<void()> _clickEnterCallback;
    SpriteRef _iconSprite;
    bool _enoughEnergy = false;
};

}  // namespace vexa
