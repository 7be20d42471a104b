#include "game/core/ui/SupportEvents.h"

#include "engine/core/ProcessState.h"
#include "framework/utils/Clipboard.h"
#include "framework/utils/Utils.h"
#include "game/core/remote/Remote.h"
#include "game/core/ui/SupportLinks.h"
#include "platform/UrlOpener.h"
#include "publishing/KorvelManager.h"

namespace vexa {

engine::Event<> SupportEvents::DiscordPageRequested;

namespace {
const engine::ProcessReset reset{[] { SupportEvents::ResetForTests(); }};
}

std::string SupportEvents::DiscordPageAddress() {
    // The code comes from the remote configuration: encoded, it can only ever name an invite on the chat's own site.
    return std::string(SupportLinks::ChatInviteAddress) + Utils::EscapeUrlComponent(Remote::DiscordChannel());
}

void SupportEvents::ShowDiscordPage() {
    DiscordPageRequested.Raise();
    platform::UrlOpener::Instance().Open(DiscordPageAddress());
}

void SupportEvents::ShowInstagramPage() {
    platform::UrlOpener::Instance().Open(SupportLinks::InstagramPage);
}

void SupportEvents::ShowFacebookPage() {
    platform::UrlOpener::Instance().Open(SupportLinks::FacebookPage);
}

void SupportEvents::CopyToken() {
    Clipboard::SetText(KorvelManager::deviceId());
}

}  // namespace vexa
