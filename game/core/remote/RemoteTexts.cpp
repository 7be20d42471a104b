// Remote: the values parsed on every call (timer multiplier, raid quest ids, achievements, skin rewards).
#include "framework/save/Save.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteValueReader.h"
#include "game/core/save/QuestSave.h"

namespace vexa {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Returns a view into the caller's text, not a copy, so the result must not outlive that text.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Blank text ends here, which guarantees that the search from the end finds a character.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// A negative factor would turn building durations negative.
engine::Result<void> CheckMultipliers(const std::vector<Remote::TimerMultiplierByClaimedQuests>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // The negated comparison also refuses NaN.
        if (!(entries[i].multiplier >= 0.0f)) return engine::Fail("[" + std::to_string(i) + "].multiplier: below 0");
    }
    return {};
}

}  // namespace

float Remote::GetBuildingActionTimerMultiplier() {
    // Nothing to choose from: the record need not be read.
    if (Trim(Config().buildingActionTimerMultiplierByClaimedQuests).empty()) return 1.0f;
    const QuestSave* quests = Save::Instance().GetData<QuestSave>();
    // Without a quest record the player counts as having claimed 0 quests.
    return GetBuildingActionTimerMultiplier(quests != nullptr ? static_cast<int>(quests->ClaimedQuests().size()) : 0);
}

float Remote::GetBuildingActionTimerMultiplier(int claimedQuests) {
    const std::string& text = Config().buildingActionTimerMultiplierByClaimedQuests;
    // Tested again because this overload can be called directly, and a blank text would otherwise
    // be reported as unreadable.
    if (Trim(text).empty()) return 1.0f;
    const std::vector<TimerMultiplierByClaimedQuests> entries =
        RemoteValueReader::ReadJson<std::vector<TimerMultiplierByClaimedQuests>>(
            "buildingActionTimerMultiplierByClaimedQuests", text,
            Defaults().buildingActionTimerMultiplierByClaimedQuests, CheckMultipliers);
    float result = 1.0f;
    for (const TimerMultiplierByClaimedQuests& entry : entries) {
        // Stopping at the first higher threshold relies on ascending order. With entries 5 -> 0.5
        // and 10 -> 0.25, 7 claimed quests give 0.5, 12 give 0.25 and 3 keep the 1.0 set above.
        if (entry.claimedQuests > claimedQuests) break;
        result = entry.multiplier;
    }
    return result;
}

std::vector<std::string> Remote::RaidLoadQuestIds() {
    std::vector<std::string> ids;
    std::string_view text = Config().raidLoadQuestIds;
    // Empty parts are kept so that later ids hold their positions: "a,,c" gives "a", "" and "c". A
    // blank text gives one empty id, so the list is never empty.
    for (;;) {
        const size_t comma = text.find(',');
        // Without a comma the position is npos and substr takes the whole rest. Trimming drops the
        // line breaks and indentation the default text has between its ids.
        ids.emplace_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return ids;
        text.remove_prefix(comma + 1);
    }
}

AchievementSettings Remote::GetAchievements() {
    const std::string& text = Config().achievementsSettings;
    AchievementSettings settings(text);
    // The settings object reports a bad text through Error() after construction, so it must be
    // asked before the object is used. An empty error means success.
    if (settings.Error().empty()) return settings;
    RemoteValueReader::Warn("achievementsSettings", text, settings.Error());
    return AchievementSettings(Defaults().achievementsSettings);
}

SkinsSettings Remote::GetSkinsSettings() {
    const std::string& text = Config().skinRewards;
    SkinsSettings settings(text);
    if (settings.Error().empty()) return settings;
    RemoteValueReader::Warn("skinRewards", text, settings.Error());
    return SkinsSettings(Defaults().skinRewards);
}

}  // namespace vexa
