// The one-time data migrations of start-up, each for the version that first needed it.
#pragma once

namespace vexa {

class Migrations {
public:
    // "1.0.3": the stored data of older builds is dropped. What this launch wrote before and the publishing SDK's
    // keys of earlier launches are kept.
    static void DeleteOldPreferences();
    // "1.0.14": energy and its reference time move from the legacy hunt record.
    static void MoveHuntEnergy();
    // "1.0.16": undoes two quest claims that a raid bug granted, then clamps energy.
    static void FixRaidQuestClaims();
    // "1.0.17": the red-egg count follows the claimed egg quests.
    static void FixEggCount();
    // "1.0.19": the minion station's actions take the state of the three legacy stations.
    static void MoveMinionStations();
};

}  // namespace vexa
