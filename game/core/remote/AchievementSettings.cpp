/*
 * Reads the achievement list all or nothing: either every entry is accepted or the list stays
 * empty with an error.
 */
#include "game/core/remote/AchievementSettings.h"

#include "game/core/remote/RemoteValueReader.h"

namespace vexa {

AchievementSettings::AchievementSettings(std::string_view json) {
    engine::Result<std::vector<Achievement>> read = RemoteValueReader::TryReadJson<std::vector<Achievement>>(json);
    if (!read) {
        _error = read.error().message;
        return;
    }
    // One bad type rejects the whole text, and the error names its zero-based index, such as
    // "[2].type".
    for (size_t i = 0; i < read->size(); ++i) {
        if (!RemoteValueReader::IsMember((*read)[i].type)) {
            _error = "[" + std::to_string(i) + "].type: not an achievement type";
            return;
        }
    }
    _achievements = std::move(*read);
}

}  // namespace vexa
