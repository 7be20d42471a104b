/*
 * Ignores its constructor arguments, so the object keeps no reference to any service passed in.
 */
#include "game/flow/game/CloudSaveStartupStandIn.h"

namespace vexa {

CloudSaveStartupStandIn::CloudSaveStartupStandIn(Save&, GameRebootService&, KorvelWrapper&, VexaUIManager*,
                                                 const CloudSaveSettings&, QuestManager*, AnalyticsEvents&) {}

}  // namespace vexa
