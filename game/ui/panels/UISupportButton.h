// The settings screen's support button: opens the support desk's new-request form in the browser with the player's
// account, device and game version filled in.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class ISessionService;

class UISupportButton : public engine::Component {
public:
    // The session service (may be null: no cloud save) must outlive the button.
    void Construct(std::string deviceId, std::string gameVersion, std::string deviceModel, std::string deviceOS,
                   ISessionService* sessionService);

    // The button.
    void ShowSupportPage();
    // The form's address with its five fields, each encoded: the device's texts are not ours to trust.
    std::string SupportPageAddress() const;

    static void Reflect(engine::TypeBuilder<UISupportButton>& t);

private:
    std::string UserId() const;

    std::string _deviceId;
    std::string _gameVersion;
    std::string _deviceModel;
    std::string _deviceOS;
    ISessionService* _sessionService = nullptr;
};

}  // namespace vexa
