// The players' chat, social and support pages, asked for from anywhere; each opens in the system browser.
// `DiscordPageRequested` tells who follows it that the chat page was asked for.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vexa {

class SupportEvents {
public:
    static engine::Event<> DiscordPageRequested;

    static void ShowDiscordPage();
    static void ShowInstagramPage();
    static void ShowFacebookPage();
    // The publishing SDK's device id on the clipboard, for the player to hand to support.
    static void CopyToken();

    // The chat's invite address with the remote invite code.
    static std::string DiscordPageAddress();

    static void ResetForTests() { DiscordPageRequested.Clear(); }
};

}  // namespace vexa
