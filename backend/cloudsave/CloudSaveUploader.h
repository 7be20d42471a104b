// Copies the local saves to the cloud on a timer of game time and after every completed quest claim, for as long as
// the game scene lives.
#pragma once

#include <optional>
#include <string>

#include "backend/cloudsave/ICloudSaveService.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Task.h"

namespace vexa {

class CloudSaveUploader {
public:
    // A remote interval below this is raised to it: a full write every physics step would flood the server.
    static constexpr float kMinimumInterval = 30.0f;

    // The service must outlive the uploader. Starts nothing.
    explicit CloudSaveUploader(ICloudSaveService& cloudSaveService) : cloudSaveService_(cloudSaveService) {}
    ~CloudSaveUploader() { Dispose(); }
    CloudSaveUploader(const CloudSaveUploader&) = delete;
    CloudSaveUploader& operator=(const CloudSaveUploader&) = delete;

    // Starts the timed uploads, counting one physics step per frame that has one, and takes quest claims.
    void Initialize(float focusCooldown);
    // The quest manager's claim event: `questCompleted` is what the claimed quest's processor reports.
    void ProceedOnQuestClaimCloudSave(bool questCompleted);
    // Stops both triggers; a second call changes nothing.
    void Dispose();
    // Stops the timer only.
    void DisposeCancellationToken();

    bool Running() const { return cancellationTokenSource_.has_value(); }

private:
    engine::Task<> UploadLoop(float interval, engine::CancellationTokenSource tokenCopy);
    // Starts an upload without waiting for it; a refused or failed one is logged when it ends.
    void StartUpload(const char* line);

    ICloudSaveService& cloudSaveService_;
    std::optional<engine::CancellationTokenSource> cancellationTokenSource_;
    bool takesClaims_ = false;
    engine::Task<> loop_;
};

}  // namespace vexa
