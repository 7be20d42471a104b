// The players' chat, social and support pages, asked for from anywhere. Only the chat page is asked for so far;
// whoever opens the page follows `DiscordPageRequested`.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class SupportEvents {
public:
    static engine::Event<> DiscordPageRequested;

    static void ShowDiscordPage() { DiscordPageRequested.Raise(); }

    static void ResetForTests() { DiscordPageRequested.Clear(); }
};

}  // namespace vexa
