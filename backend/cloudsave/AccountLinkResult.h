// How a sign-in with the game-services account ended, as the settings screen hears it once.
#pragma once

namespace vexa {

enum class AccountLinkResult {
    Unknown = 0,
    // This device's account now carries the game-services identity.
    Linked = 1,
    // This device switched to the account that already carried the identity.
    Conflicted = 2,
    Failed = 3,
};

}  // namespace vexa
