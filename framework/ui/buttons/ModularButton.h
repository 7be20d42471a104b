// A button whose look follows checks its screen supplies: an offer still fetching, active or not, a badge, whether
// it can be pressed, its label, a use limit and an icon. The screen calls Refresh() when its state may have changed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/PolymorphicValueTraits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/anim/ImageSwapper.h"

namespace vexa {

class ModularButton : public engine::Component {
public:
    using Check = std::function<bool()>;
    using LimitUpdate = std::function<std::pair<int, int>()>;
    using TextUpdate = std::function<std::string()>;
    using LimitReached = std::function<void(bool)>;

    ModularButton& AddActiveCheck(Check activeCheck);
    ModularButton& AddNotificationCheck(Check notificationCheck);
    // Shown only while the use-limit check answers true, so it needs AddUseLimitCheck as well.
    ModularButton& AddLimitUpdate(LimitUpdate limitUpdate, LimitReached onLimitReached = nullptr);
    ModularButton& AddUseLimitCheck(Check useLimitCheck);
    ModularButton& AddFetchingCheck(Check fetchingCheck);
    ModularButton& AddDefaultTextUpdate(TextUpdate defaultTextUpdate);
    ModularButton& AddInteractableCheck(Check interactableCheck);
    ModularButton& AddIconToggleCheck(Check iconToggleCheck);

    void Refresh();
    void SetInteractable(bool value);

    static void Reflect(engine::TypeBuilder<ModularButton>& t);

private:
    void SetDefault(bool value);
    void SetLimitReached(bool value);
    bool CheckFetching(bool adAvailable);
    void SwapBackground(bool active);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _fetchingState;
    engine::Ref<engine::SceneObject> _defaultState;
    engine::Ref<engine::SceneObject> _notification;
    std::unique_ptr<ImageSwapper> _bgSwapper;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    std::string _limitFormat = "{0}/{1}";
    Check _activeCheck;
    Check _notificationCheck;
    Check _fetchingCheck;
    Check _interactableCheck;
    Check _iconToggleCheck;
    Check _useLimitCheck;
    LimitUpdate _limitTextUpdate;
    TextUpdate _defaultTextUpdate;
    LimitReached _onLimitReached;
};

}  // namespace vexa
