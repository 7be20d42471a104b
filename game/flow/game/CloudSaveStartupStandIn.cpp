#include "game/flow/game/CloudSaveInitializer.h"

namespace vexa {

CloudSaveInitializer::CloudSaveInitializer(Save&, GameRebootService&, KorvelWrapper&, VexaUIManager*,
                                           const CloudSaveSettings&, QuestManager*, AnalyticsEvents&) {}

}  // namespace vexa
