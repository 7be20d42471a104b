// Names the cloud copy of the save records lives under on the game server.
#pragma once

#include <string_view>

namespace vexa {

struct CloudSaveConstants {
    static constexpr std::string_view DefaultSaveCollection = "Default";
    // The record whose presence says that the account has a cloud copy at all.
    static constexpr std::string_view PlayerSaveKey = "PLAYER_SAVE";
    // The object beside the records that says which version of the game wrote them (no record of the store).
    static constexpr std::string_view SaveVersionKey = "SAVE_VERSION";
    // The class that stays on the device: in the store's class list, never in the copy.
    static constexpr std::string_view CloudSystemSaveType = "CloudSystemSave";
    // The records the start-up compares: play time, and claimed quests.
    static constexpr std::string_view GeneralSaveType = "GeneralSave";
    static constexpr std::string_view QuestSaveType = "QuestSave";
    // Preference integer: 1 once this device's saves and the cloud copy have been reconciled, 0 (or none) before.
    static constexpr std::string_view ConflictsResolvingFlag = "IsCloudConflictResolved";
};

}  // namespace vexa
