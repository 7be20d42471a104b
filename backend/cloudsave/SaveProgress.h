// How far one copy of the saves has got, as the start-up compares the cloud copy with the local one: the play time
// of the general record and the number of claimed quests of the quest record, read from their stored JSON form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TypeInfo;
}

namespace vexa {

struct SaveProgress {
    // The "_playTime" member of a general record's text; none when the text is not such a record.
    static std::optional<std::int64_t> PlayTimeOf(std::string_view generalText);
    // The length of the "_claimed" list of a quest record's text; none when the text is not such a record.
    static std::optional<std::int64_t> ClaimedQuestsOf(std::string_view questText);
    // A record object written in its stored form; none when it cannot be written.
    static std::optional<std::string> TextOf(const engine::TypeInfo& type, const void* data);
};

}  // namespace vexa
