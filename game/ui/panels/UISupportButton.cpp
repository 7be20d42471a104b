/*
 * Collects the device texts and the session service in Construct and turns them into a support
 * form address that is opened on a press. The address is built anew each time, so it carries the
 * id of the account the session holds at that moment.
 */
#include "game/ui/panels/UISupportButton.h"

#include <utility>

#include "backend/session/ISessionService.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Utils.h"
#include "game/core/ui/SupportLinks.h"
#include "platform/UrlOpener.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UISupportButton> registrar("UISupportButton");

// Starts with '&', so the address must already hold its '?' and a first parameter. Only the value
// is escaped, which keeps one such as "A&B" from being read as two parameters; the key is written
// as it stands.
void AddField(std::string& address, const char* key, const std::string& value) {
    address += '&';
    address += key;
    address += '=';
    address += Utils::EscapeUrlComponent(value);
}

}  // namespace

void UISupportButton::Construct(std::string deviceId, std::string gameVersion, std::string deviceModel,
                                std::string deviceOS, ISessionService* sessionService) {
    _deviceId = std::move(deviceId);
    _gameVersion = std::move(gameVersion);
    _deviceModel = std::move(deviceModel);
    _deviceOS = std::move(deviceOS);
    _sessionService = sessionService;
}

std::string UISupportButton::UserId() const {
    // Neither a missing service nor a missing account stops the form: the id is then empty and its
    // field is sent without a value.
    if (_sessionService == nullptr) return {};
    const auto& account = _sessionService->Account();
    return account ? account->user.id : std::string();
}

std::string UISupportButton::SupportPageAddress() const {
    std::string address =
        std::string(SupportLinks::SupportFormAddress) + "?ticket_form_id=" + SupportLinks::SupportFormId;
    AddField(address, SupportLinks::UserIdField, UserId());
    AddField(address, SupportLinks::DeviceIdField, _deviceId);
    AddField(address, SupportLinks::GameVersionField, _gameVersion);
    AddField(address, SupportLinks::DeviceModelField, _deviceModel);
    AddField(address, SupportLinks::DeviceOsField, _deviceOS);
    return address;
}

void UISupportButton::ShowSupportPage() {
    platform::UrlOpener::Instance().Open(SupportPageAddress());
}

void UISupportButton::Reflect(engine::TypeBuilder<UISupportButton>& t) {
    t.Base<engine::Component>().Method("ShowSupportPage", &UISupportButton::ShowSupportPage);
}

}  // namespace vexa
