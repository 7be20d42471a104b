// `AchievementSettings`: the achievement definitions read from one remote JSON text (an array of
// {"name", "type", "targets"}). A text that does not read gives no achievements and says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/remote/Achievement.h"

namespace vexa {

class AchievementSettings {
public:
    explicit AchievementSettings(std::string_view json);

    const std::vector<Achievement>& Achievements() const { return _achievements; }
    // Why the text did not read; empty when it did.
    const std::string& Error() const { return _error; }

private:
    std::vector<Achievement> _achievements;
    std::string _error;
};

}  // namespace vexa
