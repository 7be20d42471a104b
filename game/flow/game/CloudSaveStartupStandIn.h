// Holds the place of the backend's CloudSaveInitializer until the game shows its cloud-save pop-ups: connects
// nowhere, offers no service and has no socket to close.
#pragma once

namespace vexa {

class Save;
class GameRebootService;
class KorvelWrapper;
class VexaUIManager;
class CloudSaveSettings;
class QuestManager;
class AnalyticsEvents;
class ICloudSaveService;

class CloudSaveStartupStandIn {
public:
    CloudSaveStartupStandIn(Save& save, GameRebootService& rebootService, KorvelWrapper& korvelWrapper,
                            VexaUIManager* uiManager, const CloudSaveSettings& settings, QuestManager* questManager,
                            AnalyticsEvents& analyticsEvents);

    void BuildServices() {}
    void StartCloudFlow() {}
    // Null: not connected.
    ICloudSaveService* CloudSaveService() const { return nullptr; }
    // Asks an open realtime socket to close without waiting; there is none yet.
    void CloseSocket() {}
    void Dispose() {}
};

}  // namespace vexa
