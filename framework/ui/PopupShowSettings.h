// One entry of the interface manager's pop-up queue or of its visible pop-ups: the pop-up, the settings of its
// latest request, and an optional action run as it is shown.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/ui/PopupSettings.h"

namespace vexa {

class Popup;

class PopupShowSettings {
public:
    using ShowAction = std::function<void(vexa::Popup&)>;

    PopupShowSettings(vexa::Popup& popup, std::shared_ptr<PopupSettings> settings, ShowAction onShow = {});

    // Null once the pop-up has been destroyed.
    vexa::Popup* Popup() const { return _popupObj.Get(); }
    const std::shared_ptr<PopupSettings>& Settings() const { return _settings; }

    // The pop-up is active and enabled in the scene.
    bool IsActive() const;
    void UpdatePopupSettings(std::shared_ptr<PopupSettings> settings);
    // Activates the pop-up, runs the show action, shows it and draws it over every other pop-up.
    void ShowPopup();

private:
    engine::Ref<vexa::Popup> _popupObj;
    std::shared_ptr<PopupSettings> _settings;
    ShowAction _onShow;
};

}  // namespace vexa
