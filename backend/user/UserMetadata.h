// What the kit keeps in the metadata of the player's server account: an override flag and the variables of the
// player's last session. Also the payload of the call that writes them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace vexa {

struct UserMetadata {
    std::optional<bool> Override;
    std::optional<std::map<std::string, std::string>> LastSession;

    // The account's metadata text: an object whose "override" is a bool and whose "last_session" holds texts;
    // either may be absent or null, other members are passed by. Anything else is an error.
    static engine::Result<UserMetadata> FromJson(std::string_view text);
    // {"override": ..., "last_session": {...}}, an absent value written as null.
    nlohmann::json ToJson() const;

    bool operator==(const UserMetadata&) const = default;
};

}  // namespace vexa
