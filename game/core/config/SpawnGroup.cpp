/*
 * Parses the authored id text into integers, stopping at the first bad part.
 */
#include "game/core/config/SpawnGroup.h"

#include <charconv>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace vexa {

engine::Result<std::vector<int>> SpawnGroup::Ids() const {
    std::vector<int> ids;
    std::string_view rest = _ids;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a comma the count is npos, so substr takes all that remains.
        std::string_view part = rest.substr(0, comma);
        // Spaces around an id are allowed, as in "3, 5, 12".
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The end check refuses text left after a number, as in "5x"; the error code covers
        // non-numbers and values too large for int. A trailing comma, as in "3, 5,", leaves an
        // empty part and fails too.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            return engine::Fail("spawn group ids \"" + _ids + "\": \"" + std::string(part) +
                                "\" is not an integer; write the unit ids separated by commas");
        }
        ids.push_back(id);
        // Must return before the next line: npos + 1 wraps to 0, so nothing would be removed and
        // the last id would be parsed forever.
        if (comma == std::string_view::npos) return ids;
        rest.remove_prefix(comma + 1);
    }
}

void SpawnGroup::Reflect(engine::TypeBuilder<SpawnGroup>& t) {
    t.Field("_ids", &SpawnGroup::_ids)
        .Field("_delay", &SpawnGroup::_delay)
        .Field("_unitsToSpawn", &SpawnGroup::_unitsToSpawn)
        .Field("_maxUnits", &SpawnGroup::_maxUnits)
        .Field("_instant", &SpawnGroup::_instant);
}

namespace {
const engine::TypeRegistrar<SpawnGroup> registrar("SpawnGroup");
}

}  // namespace vexa
